#pragma once

#include "Platform/Result.h"
#include "Services/Sync/SyncDirection.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

class ModelContainer;
class SyncManager;

// The offline queue of sync operations: a cloud sync asked for while the
// machine is offline waits here, in the store, and runs when the network
// returns or at the next automatic-sync tick. Entries run oldest first; a
// successful run, an unknown operation or a third failed attempt removes
// one. Each operation works in a model context of its own on the
// container. Main thread only.
class SyncQueue : public QObject {
    Q_OBJECT

public:
    static SyncQueue& shared();

    // Tests make their own; the application uses shared().
    explicit SyncQueue(QObject* parent = nullptr);

    // Stores the container, counts the entries left from earlier launches
    // and, the first time only, hooks into reconnection: when the network
    // returns with entries waiting, the shared sync manager runs them.
    void configure(ModelContainer* container);
    ModelContainer* modelContainer() const { return m_container; }

    // The number of stored entries, as last counted.
    int pendingCount() const { return m_pendingCount; }

    // Stores "cloud", "google", "square" or "shopify" in `direction` unless
    // the same operation and direction wait already. Succeeds when such an
    // entry waits afterwards (also without a container, where nothing is
    // stored by design); fails with the store's error when it could not be
    // saved.
    Result<void> enqueue(const QString& operationType, SyncDirection direction);
    // Runs the waiting entries through `syncManager`, oldest first, and
    // stops before the next entry once the network is gone. Returns at once
    // while a run goes or offline.
    QCoro::Task<> processQueue(SyncManager& syncManager);
    // Counts the stored entries anew (0 without a container).
    void refreshCount();

    // "push", "pull", "twoWay" as stored; anything but the first two reads as two-way.
    static QString directionText(SyncDirection direction);
    static SyncDirection directionFromText(const QString& text);

Q_SIGNALS:
    void pendingCountChanged(int count);

private:
    void setPendingCount(int count);

    ModelContainer* m_container = nullptr;
    int m_pendingCount = 0;
    bool m_isProcessing = false;
    bool m_hasRegisteredReconnect = false;
};
