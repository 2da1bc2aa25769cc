#pragma once

#include <QObject>

class ModelContainer;
class ModelContext;

// Coordinates integration syncs and cloud sync, on demand and on a timer.
class SyncManager : public QObject {
    Q_OBJECT

public:
    static SyncManager& shared();

    ModelContainer* modelContainer() const { return m_container; }
    void setModelContainer(ModelContainer* container) { m_container = container; }
    // Starts the automatic-sync timer when any sync is set to run by itself.
    void restartAutoSyncIfNeeded(ModelContext& context);

private:
    SyncManager() = default;

    ModelContainer* m_container = nullptr;
};
