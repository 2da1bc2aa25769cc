#pragma once

#include <QObject>

class ModelContainer;

// The offline queue of sync operations, retried when the network returns.
class SyncQueue : public QObject {
    Q_OBJECT

public:
    static SyncQueue& shared();

    // Stores the container and, the first time only, hooks into reconnection.
    void configure(ModelContainer* container);
    ModelContainer* modelContainer() const { return m_container; }

private:
    SyncQueue() = default;
    void processQueue();

    ModelContainer* m_container = nullptr;
    bool m_hookInstalled = false;
};
