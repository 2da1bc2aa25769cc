/*
 * Creates the one service on first use and sets its two busy flags.
 */
#include "Services/Backup/BackupService.h"

BackupService& BackupService::shared()
{
    static BackupService instance;
    return instance;
}

void BackupService::setBackingUp(bool on)
{
    if (m_isBackingUp == on)
        return;
    // Set before the signal, so slots read the new value.
    m_isBackingUp = on;
    Q_EMIT isBackingUpChanged();
}

void BackupService::setRestoring(bool on)
{
    if (m_isRestoring == on)
        return;
    m_isRestoring = on;
    Q_EMIT isRestoringChanged();
}
