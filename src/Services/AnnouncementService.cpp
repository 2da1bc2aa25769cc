#include "Services/AnnouncementService.h"

AnnouncementService& AnnouncementService::shared()
{
    static AnnouncementService instance;
    return instance;
}

void AnnouncementService::startAutoRefresh()
{
    // Fetching needs the backend client; until it exists nothing is shown.
}
