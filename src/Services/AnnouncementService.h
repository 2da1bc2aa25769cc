#pragma once

#include <QObject>

// Announcements published by the backend, refreshed every 30 minutes.
class AnnouncementService : public QObject {
    Q_OBJECT

public:
    static AnnouncementService& shared();

    void startAutoRefresh();

private:
    AnnouncementService() = default;
};
