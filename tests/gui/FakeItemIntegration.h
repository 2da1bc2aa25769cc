#pragma once

#include "Views/Inventory/InventoryItemPush.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

// A held call's gate, opened by a signal of its own: QTimer's timeout is a
// private signal, whose tag QCoro 0.8 passes on as a reference to nothing.
class FakeCallGate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

// Stands in for the integration service's pushes. Each call is recorded when
// it starts and then held open until the test releases it, so a test can
// look at the sync manager while a push waits; with `holdCalls` off every
// call ends at the next turn of the event loop.
class FakeItemIntegration {
public:
    explicit FakeItemIntegration(bool holdCalls = true);

    // "google", "square", "shopify" or "propagate", in the order they started.
    QStringList calls;
    // Item names as each call saw them.
    QStringList names;

    InventoryItemPush::Integration integration();
    // Calls started and not yet released.
    int waiting() const;
    // Lets the oldest waiting call end.
    void releaseNext();

private:
    QCoro::Task<> held(QBInventoryItem* item, QString call);

    bool m_holdCalls;
    std::vector<std::unique_ptr<FakeCallGate>> m_gates;
    size_t m_released = 0;
};
