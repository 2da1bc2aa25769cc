#include "Services/Backup/BackupFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

BackupFolder::FileTimeReader& backupFileTimeReader()
{
    static BackupFolder::FileTimeReader reader;
    return reader;
}

QDateTime fileSystemBackupTime(const QFileInfo& file)
{
    const QDateTime born = file.birthTime();
    if (born.isValid())
        return born;
    return file.lastModified();
}

struct TimedBackupFile {
    QFileInfo file;
    QDateTime time;
};

// Newer first; an unreadable time is the most distant past.
bool isNewerTimedBackup(const TimedBackupFile& left, const TimedBackupFile& right)
{
    if (!left.time.isValid())
        return false;
    return !right.time.isValid() || left.time > right.time;
}

}

namespace BackupFolder {

Result<QList<QFileInfo>> backupsIn(const QString& folder, const QString& prefix)
{
    // std::filesystem says why a folder cannot be listed, which QDir does not.
    std::error_code failure;
    std::filesystem::directory_iterator entries(QFile::encodeName(folder).toStdString(), failure);
    if (failure)
        return Error{QString::fromLocal8Bit(failure.message().c_str())};

    std::vector<TimedBackupFile> backups;
    while (!failure && entries != std::filesystem::directory_iterator()) {
        const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(entries->path().native())));
        if (file.suffix() == u"quenbridge" && file.fileName().startsWith(prefix) && !file.isDir())
            backups.push_back({file, fileTime(file)});
        entries.increment(failure);
    }
    if (failure)
        return Error{QString::fromLocal8Bit(failure.message().c_str())};

    std::stable_sort(backups.begin(), backups.end(), isNewerTimedBackup);
    QList<QFileInfo> sorted;
    sorted.reserve(qsizetype(backups.size()));
    for (const TimedBackupFile& backup : backups)
        sorted.append(backup.file);
    return sorted;
}

Result<void> pruneBackups(const QString& folder, const QString& prefix, int limit, const QString& keptFile)
{
    const Result<QList<QFileInfo>> backups = backupsIn(folder, prefix);
    if (!backups)
        return backups.error();
    qsizetype othersKept = 0;
    for (const QFileInfo& backup : backups.value()) {
        if (backup.fileName() == keptFile)
            continue;
        if (othersKept < limit - 1) {
            ++othersKept;
            continue;
        }
        QFile::remove(backup.filePath());
    }
    return {};
}

void removeAbandonedPartialBackups(const QString& folder, const QString& prefix, const QDateTime& idleSince)
{
    // The name QSaveFile gives its temporary file: the backup's own name (the
    // prefix and the time of the export), a dot and six letters or digits.
    static const QRegularExpression partialName(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{6}\\.quenbridge\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    const QStringList names = dir.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix) || !partialName.match(QStringView(name).sliced(prefix.size())).hasMatch())
            continue;
        const QFileInfo partial(dir.filePath(name));
        if (partial.lastModified() < idleSince)
            QFile::remove(partial.filePath());
    }
}

QDateTime fileTime(const QFileInfo& file)
{
    const FileTimeReader& reader = backupFileTimeReader();
    return reader ? reader(file) : fileSystemBackupTime(file);
}

void setFileTimeReader(FileTimeReader reader)
{
    backupFileTimeReader() = std::move(reader);
}

}
