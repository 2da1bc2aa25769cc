#pragma once

#include "Platform/Store/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// A user's folders for launching the built program as its own process.
class LaunchFolders {
public:
    LaunchFolders()
    {
        QDir().mkpath(m_root.filePath(QStringLiteral("run")));
        QFile::setPermissions(m_root.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString storePath() const { return m_root.filePath(QStringLiteral("data/Quenbridge/default.store")); }
    // The program's user defaults, as QSettings keeps them on Linux.
    QString settingsPath() const { return m_root.filePath(QStringLiteral("config/Quenbridge.conf")); }

    QProcessEnvironment environment(const QString& tmpName) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString tmp = m_root.filePath(tmpName);
        QDir().mkpath(tmp);
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    void start(QProcess& process, const QString& tmpName, const QStringList& arguments = {}) const
    {
        start(process, environment(tmpName), arguments);
    }

    static void start(QProcess& process, const QProcessEnvironment& environment, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(QUENBRIDGE_BINARY), arguments);
    }

    // The running program holds the store (its lock file says it is open).
    bool storeIsOpen() const
    {
        QFile lock(StoreLock::lockPath(storePath()));
        return lock.open(QIODevice::ReadOnly) && lock.readAll().startsWith("open");
    }

private:
    QTemporaryDir m_root;
};
