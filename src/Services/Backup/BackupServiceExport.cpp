#include "Services/Backup/BackupService.h"

#include "Platform/Clock.h"
#include "Services/Backup/BackupFolder.h"
#include "Services/Backup/BackupFormFeed.h"
#include "Services/Backup/BackupWriters.h"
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
// were read (a writer can read a type only to link to it), is scaled to it
// once the reading is over and the file's records are known. The writing
// runs beside the reading: what it reports before then is left out.
class ExportProgressReport {
public:
    explicit ExportProgressReport(BackupProgress progress) : m_progress(std::move(progress)) {}

    void reading(qint64 done, qint64 total)
    {
        m_read = total;
        report(done, 2 * total);
    }

    void readAll(qint64 records) { m_records = records; }

    void writing(qint64 written)
    {
        if (m_records < 0)
            return;
        const qint64 unit = m_read > 0 ? m_read : m_records;
        report(unit + (m_records > 0 ? written * unit / m_records : unit), 2 * unit);
    }

    void finished() { writing(m_records); }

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
    qint64 m_records = -1;
    qint64 m_lastDone = -1;
    qint64 m_lastTotal = -1;
};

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

// On the worker: the final name never holds part of a file, and the file,
// which holds customers' details, signatures and the logo, is the owner's
// alone before it takes that name. The file is written as the feed lets
// its members be read.
Result<void> writeExportFile(const AnyBackupFile& file, BackupFormFeed& feed, const QString& path,
                             std::function<void(qint64 records)> recordsWritten)
{
    QSaveFile saved(path);
    if (!saved.open(QIODevice::WriteOnly))
        return exportFileNotWritten(path, saved.errorString());
    if (!saved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return exportFileNotWritten(path, saved.errorString());
    const Result<void> encoded = AnyBackupFiles::encodeTo(file, saved, std::move(recordsWritten), &feed);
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

// The store is read on the main thread without a pause, so nothing writes
// between two of its reads and the file shows one state of the store. A
// worker encodes and writes the text meanwhile, each part of the file once
// it is read (the feed says when), and goes on while the window paints.
QCoro::Task<Result<void>> exportScopeBackup(BackupService& service, const QString& folder, ModelContainer& container,
                                           BackupScope scope, BackupProgress progress)
{
    const QString subfolder = QDir(folder).filePath(BackupScopes::subfolder(scope));
    if (const Result<void> made = makeExportSubfolder(subfolder); !made)
        co_return made;
    const QString fileName = BackupScopes::filePrefix(scope) + exportFileStamp() + QStringLiteral(".quenbridge");
    const QString path = QDir(subfolder).filePath(fileName);
    // Room first: what an export cut short left takes as much as a backup.
    BackupFolder::removeAbandonedPartialBackups(subfolder, BackupScopes::filePrefix(scope),
                                                Clock::now().addSecs(-kPartialBackupIdleSeconds));

    const auto report = std::make_shared<ExportProgressReport>(std::move(progress));
    // The forms are let go of only once both the reading and the worker are
    // done with them, whichever of the two fails first.
    std::unique_ptr<AnyBackupFile> forms = std::make_unique<AnyBackupFile>(BackupWriters::emptyFile(scope));
    BackupFormFeed feed;
    Result<void> written;
    const std::unique_ptr<QThread> worker(QThread::create([&written, &service, &forms, &feed, report, path] {
        written = writeExportFile(*forms, feed, path, [&service, report](qint64 done) {
            QMetaObject::invokeMethod(&service, [report, done] { report->writing(done); }, Qt::QueuedConnection);
        });
    }));
    worker->start();
    const Result<void> read = BackupWriters::fill(*forms, container, exportAppVersion(),
                                                  [report](qint64 done, qint64 total) { report->reading(done, total); },
                                                  &feed);
    if (read)
        report->readAll(AnyBackupFiles::recordCount(*forms));
    co_await qCoro(worker.get()).waitForFinished();
    AnyBackupFiles::releaseOnPool(std::move(forms));
    if (!read)
        co_return read.error();
    if (!written)
        co_return written;
    report->finished();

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
