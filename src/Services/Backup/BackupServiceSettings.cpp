/*
 * Keeps one backup folder for all scopes and, for each scope, a last backup date, a frequency and
 * a backup limit. Missing or unusable values become plain answers: no folder, no date, Manual, or
 * the default limit. The stored folder path goes through a resolver at each read, which may cause
 * it to be saved again in a renewed form. Setting a frequency also restarts or stops the automatic
 * timer, which decides from these same stored values.
 */
#include "Services/Backup/BackupService.h"

#include "Platform/UserDefaults.h"
#include "Services/Backup/BackupLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The settings are read from the user-defaults store at every call, never
// cached, so a change made anywhere counts at the next read. A value that is
// not cleanly a number or a date reads as absent: the settings file keeps
// numbers as text ("30" is a number there, "abc" is not).

namespace {

const QString kBackupFolderKey = QStringLiteral("backup.folderBookmark");
constexpr int kDefaultMaxBackups = 5;

// The suffix brings its own leading dot, so u".maxBackups" gives "backup.", the scope's raw name,
// then ".maxBackups". Changing a raw name would leave that scope's stored settings unread.
QString backupScopeKey(BackupScope scope, QStringView suffix)
{
    return QStringLiteral("backup.") + BackupScopes::raw(scope) + suffix;
}

std::optional<int> storedBackupInteger(const QString& key)
{
    const QVariant stored = UserDefaults::store().value(key);
    if (!stored.isValid())
        return std::nullopt;
    bool ok = false;
    const int value = stored.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// On Linux the bookmark is the folder's absolute path. It still names the
// folder while that path is a folder; a path written in another form (a
// trailing slash, "." or "..") is renewed in its clean form.
Result<BackupService::ResolvedBookmark> resolveBackupFolderPath(const QString& bookmark)
{
    const QFileInfo info(bookmark);
    // A relative path would be looked up against the working directory of the process and could
    // name a different folder at each start, so it is refused before the disk is asked.
    if (bookmark.isEmpty() || info.isRelative())
        return Error{QStringLiteral("\"%1\" is not the path of a folder").arg(bookmark)};
    if (!info.isDir())
        return Error{QStringLiteral("no folder at \"%1\"").arg(bookmark)};
    // "/srv/backups/" becomes "/srv/backups", which differs from the bookmark and so marks it
    // stale. cleanPath works on the text alone: symbolic links in the path stay as they are.
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    return BackupService::ResolvedBookmark{clean, clean != bookmark};
}

}

std::optional<BackupFrequency> BackupFrequencies::fromRaw(int minutes)
{
    for (BackupFrequency frequency : allCases()) {
        if (static_cast<int>(frequency) == minutes)
            return frequency;
    }
    return std::nullopt;
}

QList<BackupFrequency> BackupFrequencies::allCases()
{
    return {BackupFrequency::Manual, BackupFrequency::Hourly, BackupFrequency::EverySixHours, BackupFrequency::Daily,
            BackupFrequency::Weekly};
}

QString BackupFrequencies::displayName(BackupFrequency frequency)
{
    switch (frequency) {
    case BackupFrequency::Manual:
        return QCoreApplication::translate("BackupFrequency", "Manual Only");
    case BackupFrequency::Hourly:
        return QCoreApplication::translate("BackupFrequency", "Every Hour");
    case BackupFrequency::EverySixHours:
        return QCoreApplication::translate("BackupFrequency", "Every 6 Hours");
    case BackupFrequency::Daily:
        return QCoreApplication::translate("BackupFrequency", "Daily");
    case BackupFrequency::Weekly:
        return QCoreApplication::translate("BackupFrequency", "Weekly");
    }
    return {};
}

// An empty string stands for no usable folder; checkAndRunAutoBackup relies on that to skip its
// tick.
QString BackupService::backupFolder()
{
    return resolveBookmark().value_or(QString());
}

void BackupService::setBookmarkResolver(BookmarkResolver resolver)
{
    m_bookmarkResolver = std::move(resolver);
}

// A path that is no folder leaves the earlier bookmark in place and emits no signal.
void BackupService::saveBookmark(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir()) {
        qCCritical(backupLogger, "Failed to save bookmark: %s",
                   qUtf8Printable(QStringLiteral("no folder at \"%1\"").arg(folder)));
        return;
    }
    UserDefaults::store().setValue(kBackupFolderKey, QDir::cleanPath(info.absoluteFilePath()));
    Q_EMIT backupFolderChanged();
}

std::optional<QString> BackupService::resolveBookmark()
{
    const QVariant stored = UserDefaults::store().value(kBackupFolderKey);
    if (!stored.isValid())
        return std::nullopt;
    const QString bookmark = stored.toString();
    const Result<ResolvedBookmark> resolved =
        m_bookmarkResolver ? m_bookmarkResolver(bookmark) : resolveBackupFolderPath(bookmark);
    if (!resolved) {
        qCCritical(backupLogger, "Failed to resolve bookmark: %s", qUtf8Printable(resolved.error().message));
        return std::nullopt;
    }
    // The clean path is stored before backupFolderChanged goes out, so a slot that asks for the
    // folder again finds a path the default resolver no longer calls stale, and the renewal does
    // not repeat.
    if (resolved.value().isStale)
        saveBookmark(resolved.value().folder);
    return resolved.value().folder;
}

void BackupService::clearBookmark()
{
    UserDefaults::store().remove(kBackupFolderKey);
    Q_EMIT backupFolderChanged();
}

std::optional<QDateTime> BackupService::lastBackupDate(BackupScope scope) const
{
    const QVariant stored = UserDefaults::store().value(backupScopeKey(scope, u".lastBackupAt"));
    // Only a value stored as a real QDateTime counts; text that could be converted to a date reads
    // as never backed up.
    if (stored.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    const QDateTime date = stored.toDateTime();
    return date.isValid() ? std::optional<QDateTime>(date.toUTC()) : std::nullopt;
}

// No date, or an invalid one, removes the key, which makes an automatic scope due at the next
// tick.
void BackupService::setLastBackupDate(const std::optional<QDateTime>& date, BackupScope scope)
{
    const QString key = backupScopeKey(scope, u".lastBackupAt");
    if (date && date->isValid())
        UserDefaults::store().setValue(key, date->toUTC());
    else
        UserDefaults::store().remove(key);
}

BackupFrequency BackupService::autoBackupFrequency(BackupScope scope) const
{
    const int minutes = storedBackupInteger(backupScopeKey(scope, u".frequencyMinutes")).value_or(0);
    return BackupFrequencies::fromRaw(minutes).value_or(BackupFrequency::Manual);
}

void BackupService::setAutoBackupFrequency(BackupFrequency frequency, BackupScope scope)
{
    UserDefaults::store().setValue(backupScopeKey(scope, u".frequencyMinutes"), static_cast<int>(frequency));
    // This must follow the write, because the timer decision reads the frequencies back from the
    // store.
    restartTimerIfNeeded();
}

int BackupService::maxBackups(BackupScope scope) const
{
    const int stored = storedBackupInteger(backupScopeKey(scope, u".maxBackups")).value_or(0);
    // The count is stored unchecked, so the lower bound is kept here: a stored 0 or -3 gives 5, a
    // stored 1 stays 1.
    return stored < 1 ? kDefaultMaxBackups : stored;
}

void BackupService::setMaxBackups(int count, BackupScope scope)
{
    UserDefaults::store().setValue(backupScopeKey(scope, u".maxBackups"), count);
}
