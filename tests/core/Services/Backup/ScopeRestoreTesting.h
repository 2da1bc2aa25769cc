#pragma once

#include "BackupFixture.h"
#include "ComparableBackup.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Services/Backup/BackupService.h"
#include "Services/Backup/Format/AnyBackupFile.h"

#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

// What the tests of the scope restores share: the backup fixture, files of
// a scope written to and imported from a folder, and the two checks every
// scope passes.
class ScopeRestoreTesting : public ::testing::Test {
protected:
    QString write(const QByteArray& text)
    {
        const QString path = m_folder.filePath(QStringLiteral("scope.quenbridge"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    // How a test names the record a link reaches, or "none".
    static QString storeIdText(const PersistentModel* record)
    {
        return record ? record->persistentModelID().text() : u"none"_qs;
    }

    // The file as a writer gives it, with metadata where it has none.
    static QByteArray encoded(AnyBackupFile file)
    {
        std::visit(
            [](auto& envelope) {
                if (!envelope.metadata.backupDate.isValid())
                    envelope.metadata = BackupMetadata{u"1.0"_qs, BackupFixture::time(600), envelope.modelCounts()};
            },
            file);
        const Result<QByteArray> text = AnyBackupFiles::encode(file);
        EXPECT_TRUE(text) << qPrintable(text.error().message);
        return text ? text.value() : QByteArray();
    }

    static QByteArray backupText(BackupScope scope, TempStore& store)
    {
        const Result<QByteArray> written = BackupService::shared().buildBackup(scope, store.container(), u"1.0"_qs);
        EXPECT_TRUE(written) << qPrintable(written.error().message);
        return written ? written.value() : QByteArray();
    }

    Result<void> importAs(BackupScope scope, TempStore& store, const QByteArray& text, BackupProgress progress = {})
    {
        return QCoro::waitFor(
            BackupService::shared().importBackup(write(text), store.container(), scope, std::move(progress)));
    }

    // The fixture's backup of the scope, restored after `change` altered
    // the store, and written again: the same file, compared without its
    // backup ids and time, and as `comparable` gives each when given.
    template <typename Change>
    void expectRestoredStoreWritesItsBackupAgain(BackupScope scope, Change change,
                                                 const std::function<QByteArray(const QByteArray&)>& comparable = {})
    {
        TempStore& store = fixture.store();
        const QByteArray before = backupText(scope, store);
        change(store.context());
        ASSERT_TRUE(store.context().save());
        ASSERT_NE(backupText(scope, store), before) << "the change shows in the backup";

        QList<std::pair<qint64, qint64>> reported;
        const Result<void> restored =
            importAs(scope, store, before, [&](qint64 done, qint64 total) { reported.append({done, total}); });
        ASSERT_TRUE(restored) << qPrintable(restored.error().message);
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.last().first, reported.last().second);
        store.reopen();
        const auto comparableText = [&](const QByteArray& text) {
            return QString::fromUtf8(comparableBackupText(scope, comparable ? comparable(text) : text));
        };
        EXPECT_EQ(comparableText(backupText(scope, store)), comparableText(before));
    }

    // A restore that the store refuses part-way through, through `trigger`
    // (SQL that creates a trigger named "refuses_restore" raising
    // `message`), leaves every table as it was.
    void expectRefusedRestoreChangesNothing(BackupScope scope, const QByteArray& text, const char* trigger,
                                            const QString& message)
    {
        TempStore& store = fixture.store();
        StoreFiles::runSql(store.path(), trigger);
        const QStringList before = StoreFiles::dump(store.path());
        const Result<void> failed = importAs(scope, store, text);
        ASSERT_FALSE(failed);
        EXPECT_TRUE(failed.error().message.contains(message)) << qPrintable(failed.error().message);
        EXPECT_EQ(StoreFiles::dump(store.path()), before);
        EXPECT_FALSE(store.context().hasChanges());
        EXPECT_FALSE(BackupService::shared().isRestoring());
        StoreFiles::runSql(store.path(), "DROP TRIGGER refuses_restore");
        const Result<void> restored = importAs(scope, store, text);
        EXPECT_TRUE(restored) << qPrintable(restored.error().message);
    }

    BackupFixture fixture;
    QTemporaryDir m_folder;
};
