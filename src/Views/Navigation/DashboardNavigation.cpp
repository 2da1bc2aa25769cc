/*
 * Holds one waiting record for each of five kinds, left by a setter and picked up once by the
 * matching take function. The setters go through assign() and the take functions through take(),
 * so all five follow the same rules. The slots are plain pointers and do not own their records.
 */
#include "Views/Navigation/DashboardNavigation.h"

#include "Models/QBBOM.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBWorkOrder.h"

namespace {

template <typename T, typename Signal>
void assign(DashboardNavigation* holder, T*& slot, T* record, Signal changed)
{
    // Setting the record that already waits sends no signal.
    if (slot == record)
        return;
    // The slot is filled before the signal, so a listener can take the record from its handler.
    // That take empties the slot and sends the signal again, nested, and a second take then
    // returns null without a signal.
    slot = record;
    Q_EMIT(holder->*changed)();
}

template <typename T, typename Signal>
T* take(DashboardNavigation* holder, T*& slot, Signal changed)
{
    T* record = slot;
    assign(holder, slot, static_cast<T*>(nullptr), changed);
    // A record marked deleted while it waited is reported as null, though its slot is emptied all
    // the same. The check reads the record, so the object must still exist.
    return record && !record->isDeleted() ? record : nullptr;
}

}

DashboardNavigation& DashboardNavigation::shared()
{
    static DashboardNavigation instance;
    return instance;
}

void DashboardNavigation::setPendingProductionOrder(QBProductionOrder* order)
{
    assign(this, m_productionOrder, order, &DashboardNavigation::pendingProductionOrderChanged);
}

void DashboardNavigation::setPendingWorkOrder(QBWorkOrder* workOrder)
{
    assign(this, m_workOrder, workOrder, &DashboardNavigation::pendingWorkOrderChanged);
}

void DashboardNavigation::setPendingInventoryItem(QBInventoryItem* item)
{
    assign(this, m_inventoryItem, item, &DashboardNavigation::pendingInventoryItemChanged);
}

void DashboardNavigation::setPendingCustomer(QBCustomer* customer)
{
    assign(this, m_customer, customer, &DashboardNavigation::pendingCustomerChanged);
}

void DashboardNavigation::setPendingBOM(QBBOM* bom)
{
    assign(this, m_bom, bom, &DashboardNavigation::pendingBOMChanged);
}

QBProductionOrder* DashboardNavigation::takePendingProductionOrder()
{
    return take(this, m_productionOrder, &DashboardNavigation::pendingProductionOrderChanged);
}

QBWorkOrder* DashboardNavigation::takePendingWorkOrder()
{
    return take(this, m_workOrder, &DashboardNavigation::pendingWorkOrderChanged);
}

QBInventoryItem* DashboardNavigation::takePendingInventoryItem()
{
    return take(this, m_inventoryItem, &DashboardNavigation::pendingInventoryItemChanged);
}

QBCustomer* DashboardNavigation::takePendingCustomer()
{
    return take(this, m_customer, &DashboardNavigation::pendingCustomerChanged);
}

QBBOM* DashboardNavigation::takePendingBOM()
{
    return take(this, m_bom, &DashboardNavigation::pendingBOMChanged);
}
