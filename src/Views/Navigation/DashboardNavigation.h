#pragma once

#include <QObject>

class QBBOM;
class QBCustomer;
class QBInventoryItem;
class QBProductionOrder;
class QBWorkOrder;

// Requests to open a record in another area: the dashboard's search leaves
// the record in the slot of its kind and switches the area; the list screen
// of that area takes it when it is shown. One slot per kind, no queue, not
// saved. Each slot signals on its own, and only when its record changes.
// The records belong to the main context, which outlives every request.
class DashboardNavigation : public QObject {
    Q_OBJECT

public:
    static DashboardNavigation& shared();

    QBProductionOrder* pendingProductionOrder() const { return m_productionOrder; }
    QBWorkOrder* pendingWorkOrder() const { return m_workOrder; }
    QBInventoryItem* pendingInventoryItem() const { return m_inventoryItem; }
    QBCustomer* pendingCustomer() const { return m_customer; }
    QBBOM* pendingBOM() const { return m_bom; }

    void setPendingProductionOrder(QBProductionOrder* order);
    void setPendingWorkOrder(QBWorkOrder* workOrder);
    void setPendingInventoryItem(QBInventoryItem* item);
    void setPendingCustomer(QBCustomer* customer);
    void setPendingBOM(QBBOM* bom);

    // For the consumers: the pending record, leaving the slot empty, so each
    // request is handled once. Null when none is pending or the record was
    // removed from the store meanwhile.
    QBProductionOrder* takePendingProductionOrder();
    QBWorkOrder* takePendingWorkOrder();
    QBInventoryItem* takePendingInventoryItem();
    QBCustomer* takePendingCustomer();
    QBBOM* takePendingBOM();

Q_SIGNALS:
    void pendingProductionOrderChanged();
    void pendingWorkOrderChanged();
    void pendingInventoryItemChanged();
    void pendingCustomerChanged();
    void pendingBOMChanged();

private:
    DashboardNavigation() = default;

    QBProductionOrder* m_productionOrder = nullptr;
    QBWorkOrder* m_workOrder = nullptr;
    QBInventoryItem* m_inventoryItem = nullptr;
    QBCustomer* m_customer = nullptr;
    QBBOM* m_bom = nullptr;
};
