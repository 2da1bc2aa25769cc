#include "Services/BackupService.h"

#include "Platform/Clock.h"
#include "Services/Backup/BackupFolder.h"
#include "Services/Backup/BackupLogger.h"

#include <QCoreApplication>
#include <QCoroThread>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QThread>

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The progress of an export, in records: each counts once when it is read
// from the store and once when it is written to the file. The reading
// reports its own count; the writing, which may carry fewer records than
// were read (a writer can read a type only to link to it), is scaled to it.
class ExportProgressReport {
public:
    explicit ExportProgressReport(BackupProgress progress) : m_progress(std::move(progress)) {}

    void reading(qint64 done, qint64 total)
    {
        m_read = total;
        report(done, 2 * total);
    }

    void writing(qint64 written, qint64 records)
    {
        const qint64 unit = m_read > 0 ? m_read : records;
        report(unit + (records > 0 ? written * unit / records : unit), 2 * unit);
    }

    void finished(qint64 records) { writing(records, records); }

private:
    void report(qint64 done, qint64 total)
    {
        if (!m_progress || (done == m_lastDone && total == m_lastTotal))
            return;
        m_lastDone = done;
        m_lastTotal = total;
        m_progress(done, total);
    }

    BackupProgress m_progress;
    qint64 m_read = 0;
    qint64 m_lastDone = -1;
    qint64 m_lastTotal = -1;
};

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

// On the worker: the final name never holds part of a file, and the file,
// which holds customers' details, signatures and the logo, is the owner's
// alone before it takes that name.
Result<void> writeExportFile(const AnyBackupFile& file, const QString& path,
                             std::function<void(qint64 records)> recordsWritten)
{
    QSaveFile saved(path);
    if (!saved.open(QIODevice::WriteOnly))
        return exportFileNotWritten(path, saved.errorString());
    if (!saved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return exportFileNotWritten(path, saved.errorString());
    const Result<void> encoded = AnyBackupFiles::encodeTo(file, saved, std::move(recordsWritten));
    if (!encoded)
        return exportFileNotWritten(path, encoded.error().message);
    if (!saved.commit())
        return exportFileNotWritten(path, saved.errorString());
    return {};
}

// The store is read on the main thread without a pause, so nothing writes
// between two of its reads and the file shows one state of the store. The
// text is then encoded and written on a worker while the window paints.
QCoro::Task<Result<void>> exportScopeBackup(BackupService& service, const QString& folder, ModelContainer& container,
                                           BackupScope scope, BackupProgress progress)
{
    const QString subfolder = QDir(folder).filePath(BackupScopes::subfolder(scope));
    if (const Result<void> made = makeExportSubfolder(subfolder); !made)
        co_return made;
    const QString fileName = BackupScopes::filePrefix(scope) + exportFileStamp() + QStringLiteral(".quenbridge");
    const QString path = QDir(subfolder).filePath(fileName);

    const auto report = std::make_shared<ExportProgressReport>(std::move(progress));
    Result<AnyBackupFile> read = service.readBackup(scope, container, exportAppVersion(),
                                                    [report](qint64 done, qint64 total) { report->reading(done, total); });
    if (!read)
        co_return read.error();

    // The worker owns the forms and lets go of them there, so the main
    // thread does not pause to free them.
    auto forms = std::make_unique<AnyBackupFile>(std::move(read).value());
    const qint64 records = AnyBackupFiles::recordCount(*forms);
    Result<void> written;
    const std::unique_ptr<QThread> worker(QThread::create(
        [&written, &service, report, records, path, forms = std::move(forms)]() mutable {
            written = writeExportFile(*forms, path, [&service, report, records](qint64 done) {
                QMetaObject::invokeMethod(
                    &service, [report, done, records] { report->writing(done, records); }, Qt::QueuedConnection);
            });
            forms.reset();
        }));
    worker->start();
    co_await qCoro(worker.get()).waitForFinished();
    if (!written)
        co_return written;
    report->finished(records);

    service.setLastBackupDate(Clock::now(), scope);
    const Result<void> pruned =
        BackupFolder::pruneBackups(subfolder, BackupScopes::filePrefix(scope), service.maxBackups(scope), fileName);
    if (!pruned) {
        qCCritical(backupLogger).noquote()
            << QStringLiteral("Failed to prune backups for %1: %2").arg(BackupScopes::displayName(scope), pruned.error().message);
    }
    co_return Result<void>::success();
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
    const Result<void> exported = co_await exportScopeBackup(*this, folder, container, scope, std::move(progress));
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
