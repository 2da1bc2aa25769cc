#include "Services/Backup/Format/ProductionOrderDTO.h"

#include "Models/QBProductionOrder.h"
#include "Services/Backup/Format/BackupSyncFields.h"

ProductionOrderDTO ProductionOrderDTO::from(const QBProductionOrder& order, const QString& id,
                                            const std::optional<QString>& customerId)
{
    ProductionOrderDTO form;
    form.id = id;
    form.orderNumber = order.orderNumber();
    form.orderTypeRaw = order.orderTypeRaw();
    form.statusRaw = order.statusRaw();
    form.customerName = order.customerName();
    form.notes = order.notes();
    form.dateSubmitted = order.dateSubmitted();
    form.dateOrdered = order.dateOrdered();
    form.dateDue = order.dateDue();
    form.isTBD = order.isTBD();
    form.createdAt = order.createdAt();
    form.updatedAt = order.updatedAt();
    BackupSyncFields::copy(form, order);
    form.customerId = customerId;
    return form;
}

std::unique_ptr<QBProductionOrder> ProductionOrderDTO::toModel(QBCustomer* customer) const
{
    auto order = std::make_unique<QBProductionOrder>(orderNumber);
    order->setOrderTypeRaw(orderTypeRaw);
    order->setStatusRaw(statusRaw);
    order->setCustomerName(customerName);
    order->setNotes(notes);
    order->setDateSubmitted(dateSubmitted);
    order->setDateOrdered(dateOrdered);
    order->setDateDue(dateDue);
    order->setIsTBD(isTBD);
    order->setCreatedAt(createdAt);
    order->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *order);
    order->setCustomer(customer);
    return order;
}
