#include "Platform/SoftwareUpdater.h"

void SoftwareUpdater::checkForUpdates()
{
    if (m_canCheck)
        Q_EMIT checkRequested();
}

void SoftwareUpdater::setCanCheckForUpdates(bool canCheck)
{
    if (m_canCheck == canCheck)
        return;
    m_canCheck = canCheck;
    Q_EMIT canCheckForUpdatesChanged(canCheck);
}
