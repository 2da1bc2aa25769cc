#pragma once

#include "Models/AppSchema.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/Changes/CloudChangeBuilder.h"
#include "Services/Sync/SyncEntities.h"

#include "TempStore.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Machines of their own sharing one fake backend: each a store with data and
// config folders of its own, synced by the driver program in a process of
// its own, as the application syncs.
namespace SyncMachines {

using namespace Qt::StringLiterals;

struct MachineRun {
    bool success = false;
    int pushed = 0;
    int pulled = 0;
    // The result's errors joined with "; ", as the run reported them.
    QString errors;
    // "<entity> <server id>" of each entry of the machine's conflict log.
    QSet<QString> conflicts;
};

// One machine: a store, data and config folders of its own, synced by the
// driver program in a process of its own.
class Machine {
public:
    explicit Machine(const QString& name) : m_name(name) {}

    QString storePath() const { return m_folder.filePath(u"default.store"_s); }
    std::unique_ptr<ModelContainer> open() const
    {
        return TempStore::openFile(storePath(), appSchema());
    }
    // Changes the store while no driver runs.
    void edit(const std::function<void(ModelContext&)>& change) const
    {
        const std::unique_ptr<ModelContainer> container = open();
        ASSERT_TRUE(container);
        change(container->mainContext());
        ASSERT_TRUE(container->mainContext().save().ok());
    }
    // A setting of the machine's own, written while no driver runs.
    void setSetting(const QString& key, const QVariant& value) const
    {
        QSettings settings(m_folder.filePath(u"config/Quenbridge.conf"_s), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    QVariant setting(const QString& key) const
    {
        return QSettings(m_folder.filePath(u"config/Quenbridge.conf"_s), QSettings::IniFormat).value(key);
    }
    void start(QProcess& driver, const QString& mode, const QStringList& addresses) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.insert(QLatin1String(folder), m_folder.filePath(QString::fromLatin1(folder).toLower()));
        driver.setProcessEnvironment(environment);
        driver.start(QStringLiteral(QUENBRIDGE_CLOUD_PUSH_PROBE), QStringList{mode, storePath()} + addresses);
    }
    MachineRun sync(const QStringList& addresses) const
    {
        QProcess driver;
        start(driver, u"--manager"_s, addresses);
        EXPECT_TRUE(driver.waitForFinished(120'000)) << qPrintable(m_name);
        MachineRun run;
        static const QRegularExpression resultLine(u"^success=(\\d) pushed=(\\d+) pulled=(\\d+) errors=(.*)$"_s);
        for (const QString& line : QString::fromUtf8(driver.readAllStandardOutput()).split(u'\n')) {
            if (const QRegularExpressionMatch match = resultLine.match(line); match.hasMatch()) {
                run.success = match.captured(1) == u"1";
                run.pushed = match.captured(2).toInt();
                run.pulled = match.captured(3).toInt();
                run.errors = match.captured(4);
            } else if (line.startsWith(u"conflict "_s)) {
                run.conflicts.insert(line.section(u' ', 1, 2));
            }
        }
        return run;
    }

private:
    QString m_name;
    QTemporaryDir m_folder;
};

// The wire fields of every row of the cloud-synced types, by type and server
// id; a row without one under "".
inline QHash<QString, QHash<QString, QMap<QString, QString>>> wireRows(const Machine& machine)
{
    QHash<QString, QHash<QString, QMap<QString, QString>>> rows;
    const std::unique_ptr<ModelContainer> container = machine.open();
    if (!container)
        return rows;
    for (const SyncEntities::Entry& type : SyncEntities::ordered()) {
        for (PersistentModel* found : container->mainContext().fetchObjects(type.entity(), {}).value()) {
            const auto* row = static_cast<SyncableModel*>(found);
            CloudSyncChange full;
            CloudChangeBuilder::fillFullMap(full, *row, type.changeMap());
            QMap<QString, QString> texts;
            for (auto value = full.data.cbegin(); value != full.data.cend(); ++value)
                texts.insert(value.key(), CloudSyncChange::wireText(value.value()));
            texts.insert(u"sync_status"_s, row->syncStatusRaw());
            rows[QString(type.wireName)].insert(row->serverId().value_or(QString()), texts);
        }
    }
    return rows;
}

// The row of the type whose `key` reads `value`; null, with the test failed, when none does.
template <typename T, typename Key>
T* rowWith(ModelContext& context, Key (T::*key)() const, const QString& value)
{
    for (T* row : context.fetch<T>().value()) {
        if ((row->*key)() == value)
            return row;
    }
    ADD_FAILURE() << "no row " << qPrintable(value);
    return nullptr;
}

template <typename T>
T* rowNamed(ModelContext& context, const QString& name)
{
    return rowWith(context, &T::name, name);
}

}
