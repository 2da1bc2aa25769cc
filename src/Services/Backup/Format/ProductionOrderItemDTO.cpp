#include "Services/Backup/Format/ProductionOrderItemDTO.h"

#include "Models/QBProductionOrderItem.h"
#include "Services/Backup/Format/BackupSyncFields.h"

ProductionOrderItemDTO ProductionOrderItemDTO::from(const QBProductionOrderItem& line, const QString& id,
                                                    const std::optional<QString>& inventoryItemId,
                                                    const std::optional<QString>& productionOrderId)
{
    ProductionOrderItemDTO form;
    form.id = id;
    form.quantity = line.quantity();
    form.createdAt = line.createdAt();
    form.updatedAt = line.updatedAt();
    BackupSyncFields::copy(form, line);
    form.inventoryItemId = inventoryItemId;
    form.productionOrderId = productionOrderId;
    return form;
}

std::unique_ptr<QBProductionOrderItem> ProductionOrderItemDTO::toModel() const
{
    auto line = std::make_unique<QBProductionOrderItem>(quantity);
    line->setCreatedAt(createdAt);
    line->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *line);
    return line;
}
