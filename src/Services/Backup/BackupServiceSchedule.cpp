#include "Services/Backup/BackupService.h"

#include "Platform/Clock.h"
#include "Services/Backup/BackupLogger.h"

#include <QTimer>

// Every automatic scope is looked at once a minute; a scope is due when its
// interval has passed since its last backup, or when it was never backed up.
// Everything is read afresh at each tick, so a setting changed on screen
// counts from the next one.

namespace {

constexpr std::chrono::seconds kAutoBackupTickInterval{60};

bool anyScopeIsAutomatic(const BackupService& service)
{
    for (BackupScope scope : BackupScopes::allCases()) {
        if (service.autoBackupFrequency(scope) != BackupFrequency::Manual)
            return true;
    }
    return false;
}

}

void BackupService::startAutoBackupTimer()
{
    stopAutoBackupTimer();
    if (!anyScopeIsAutomatic(*this))
        return;
    m_autoBackupTimer = new QTimer(this);
    m_autoBackupTimer->setInterval(kAutoBackupTickInterval);
    connect(m_autoBackupTimer, &QTimer::timeout, this, [this] { checkAndRunAutoBackup(); });
    m_autoBackupTimer->start();
}

void BackupService::stopAutoBackupTimer()
{
    delete m_autoBackupTimer;
    m_autoBackupTimer = nullptr;
}

void BackupService::restartTimerIfNeeded()
{
    if (anyScopeIsAutomatic(*this))
        startAutoBackupTimer();
    else
        stopAutoBackupTimer();
}

bool BackupService::isAutoBackupDue(BackupScope scope) const
{
    const BackupFrequency frequency = autoBackupFrequency(scope);
    if (frequency == BackupFrequency::Manual)
        return false;
    const std::optional<QDateTime> last = lastBackupDate(scope);
    if (!last)
        return true;
    return last->secsTo(Clock::now()) >= qint64(static_cast<int>(frequency)) * 60;
}

QCoro::Task<> BackupService::checkAndRunAutoBackup()
{
    // A backup written over a half-restored store could prune a good file,
    // so the tick waits for a restore as it waits for a running backup.
    if (m_isBackingUp || m_isRestoring)
        co_return;
    const QString folder = backupFolder();
    if (folder.isEmpty())
        co_return;
    ModelContainer* container = m_container;
    if (!container)
        co_return;
    QList<BackupScope> due;
    for (BackupScope scope : BackupScopes::allCases()) {
        if (isAutoBackupDue(scope))
            due.append(scope);
    }
    // One after the other, in scope order: each export holds the store and
    // the folder until its file is in place and pruned.
    for (BackupScope scope : due) {
        if (m_isRestoring)
            co_return;
        const Result<void> exported = co_await exportBackup(folder, *container, scope);
        if (!exported)
            qCCritical(backupLogger, "Auto-backup failed for %s: %s", qUtf8Printable(BackupScopes::displayName(scope)),
                       qUtf8Printable(exported.error().message));
    }
}
