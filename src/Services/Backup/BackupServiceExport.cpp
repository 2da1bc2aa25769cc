#include "Services/Backup/BackupService.h"

#include "Platform/Clock.h"
#include "Services/Backup/BackupFolder.h"
#include "Services/Backup/BackupWriters.h"
#include "Services/Backup/BackupLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

// An export writes its file without a pause of more than seconds; a
// temporary file left alone this long belongs to none that still runs.
constexpr qint64 kPartialBackupIdleSeconds = 10 * 60;

Result<void> makeExportSubfolder(const QString& path)
{
    std::error_code failure;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), failure);
    if (failure) {
        return Error{QCoreApplication::translate("BackupService", "Cannot create the folder “%1”: %2")
                         .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failure.message().c_str()))};
    }
    return {};
}

// Local time to the second, in ASCII digits whatever the language, so the
// names of one scope sort and compare alike everywhere.
QString exportFileStamp()
{
    return QLocale::c().toString(Clock::now().toLocalTime(), QStringLiteral("yyyy-MM-dd_HHmmss"));
}

QString exportAppVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0") : version;
}

Error exportFileNotWritten(const QString& path, const QString& reason)
{
    return Error{QCoreApplication::translate("BackupService", "Cannot write “%1”: %2")
                     .arg(QDir::toNativeSeparators(path), reason)};
}

// The final name never holds part of a file, and the file, which holds
// customers' details, signatures and the logo, is the owner's alone before
// it takes that name. The store is read while the main thread waits on
// the reading, without a pause, so nothing writes between two of its reads
// and the file shows one state of the store, even where helper threads
// read the largest types; each part of it is written as soon as it is read
// and let go of, while a thread of the writer's hands the text to the disk.
Result<void> writeExportFile(BackupScope scope, ModelContainer& container, const QString& path,
                             const BackupProgress& progress)
{
    QSaveFile saved(path);
    if (!saved.open(QIODevice::WriteOnly))
        return exportFileNotWritten(path, saved.errorString());
    if (!saved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return exportFileNotWritten(path, saved.errorString());
    const Result<void> encoded = BackupWriters::writeTo(scope, container, exportAppVersion(), progress, saved);
    if (!encoded)
        return exportFileNotWritten(path, encoded.error().message);
    // A short text waits in the file's buffer until the commit, and Qt 6.4
    // commits even when writing that buffer out fails: an empty file would
    // take the backup's name. Written out first, a full disk says so.
    if (!saved.flush())
        return exportFileNotWritten(path, saved.errorString());
    if (!saved.commit())
        return exportFileNotWritten(path, saved.errorString());
    return {};
}

Result<void> exportScopeBackup(BackupService& service, const QString& folder, ModelContainer& container,
                               BackupScope scope, const BackupProgress& progress)
{
    const QString subfolder = QDir(folder).filePath(BackupScopes::subfolder(scope));
    if (const Result<void> made = makeExportSubfolder(subfolder); !made)
        return made;
    const QString fileName = BackupScopes::filePrefix(scope) + exportFileStamp() + QStringLiteral(".quenbridge");
    const QString path = QDir(subfolder).filePath(fileName);
    // Room first: what an export cut short left takes as much as a backup.
    BackupFolder::removeAbandonedPartialBackups(subfolder, BackupScopes::filePrefix(scope),
                                                Clock::now().addSecs(-kPartialBackupIdleSeconds));
    if (const Result<void> written = writeExportFile(scope, container, path, progress); !written)
        return written;

    service.setLastBackupDate(Clock::now(), scope);
    const Result<void> pruned =
        BackupFolder::pruneBackups(subfolder, BackupScopes::filePrefix(scope), service.maxBackups(scope), fileName);
    if (!pruned) {
        qCCritical(backupLogger).noquote()
            << QStringLiteral("Failed to prune backups for %1: %2").arg(BackupScopes::displayName(scope), pruned.error().message);
    }
    return Result<void>::success();
}

QList<BackupFileEntry> listedBackupFileEntries(const QString& folder, const QString& prefix)
{
    QList<BackupFileEntry> entries;
    const Result<QList<QFileInfo>> backups = BackupFolder::backupsIn(folder, prefix);
    if (!backups)
        return entries;
    for (const QFileInfo& backup : backups.value())
        entries.append({backup.filePath(), BackupFolder::fileTime(backup), backup.size()});
    return entries;
}

}

QCoro::Task<Result<void>> BackupService::exportBackup(QString folder, ModelContainer& container, BackupScope scope,
                                                      BackupProgress progress)
{
    // A backup of a store being restored would hold half of it, and its
    // retention could delete a good file for it.
    if (m_isBackingUp || m_isRestoring)
        co_return Result<void>::success();
    setBackingUp(true);
    const Result<void> exported = exportScopeBackup(*this, folder, container, scope, progress);
    setBackingUp(false);
    co_return exported;
}

QList<BackupFileEntry> BackupService::listBackups(BackupScope scope)
{
    const QString folder = backupFolder();
    if (folder.isEmpty())
        return {};
    return listedBackupFileEntries(QDir(folder).filePath(BackupScopes::subfolder(scope)), BackupScopes::filePrefix(scope));
}

QList<BackupFileEntry> BackupService::listLegacyBackups()
{
    const QString folder = backupFolder();
    if (folder.isEmpty())
        return {};
    return listedBackupFileEntries(folder, QStringLiteral("Quenbridge_Backup_"));
}
