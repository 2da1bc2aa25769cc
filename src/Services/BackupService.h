#pragma once

#include <QObject>

class ModelContainer;

// The backup engine: writes backups of the store on a schedule.
class BackupService : public QObject {
    Q_OBJECT

public:
    static BackupService& shared();

    ModelContainer* modelContainer() const { return m_container; }
    void setModelContainer(ModelContainer* container) { m_container = container; }
    // Replaces the schedule timer; safe to call again.
    void startAutoBackupTimer();

private:
    BackupService() = default;

    ModelContainer* m_container = nullptr;
};
