#include "Services/BackupService.h"

// The backup settings and folder are not kept yet: every scope reads as
// never backed up, manual, keeping five files, with no folder.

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
    Q_UNUSED(frequency);
    return {};
}

QString BackupService::backupFolder()
{
    return resolveBookmark().value_or(QString());
}

void BackupService::saveBookmark(const QString& folder)
{
    Q_UNUSED(folder);
}

std::optional<QString> BackupService::resolveBookmark()
{
    return std::nullopt;
}

void BackupService::clearBookmark() {}

std::optional<QDateTime> BackupService::lastBackupDate(BackupScope scope) const
{
    Q_UNUSED(scope);
    return std::nullopt;
}

void BackupService::setLastBackupDate(const std::optional<QDateTime>& date, BackupScope scope)
{
    Q_UNUSED(date);
    Q_UNUSED(scope);
}

BackupFrequency BackupService::autoBackupFrequency(BackupScope scope) const
{
    Q_UNUSED(scope);
    return BackupFrequency::Manual;
}

void BackupService::setAutoBackupFrequency(BackupFrequency frequency, BackupScope scope)
{
    Q_UNUSED(frequency);
    Q_UNUSED(scope);
}

int BackupService::maxBackups(BackupScope scope) const
{
    Q_UNUSED(scope);
    return 5;
}

void BackupService::setMaxBackups(int count, BackupScope scope)
{
    Q_UNUSED(count);
    Q_UNUSED(scope);
}

void BackupService::startAutoBackupTimer()
{
    // No scope can be automatic until the settings are kept.
}

void BackupService::stopAutoBackupTimer() {}

QCoro::Task<> BackupService::checkAndRunAutoBackup()
{
    co_return;
}
