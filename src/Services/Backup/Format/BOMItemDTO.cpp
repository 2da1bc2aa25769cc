#include "Services/Backup/Format/BOMItemDTO.h"

#include "Models/QBBOMItem.h"
#include "Services/Backup/Format/BackupSyncFields.h"

BOMItemDTO BOMItemDTO::from(const QBBOMItem& line, const QString& id, const std::optional<QString>& bomId,
                            const std::optional<QString>& itemId)
{
    BOMItemDTO form;
    form.id = id;
    form.quantity = line.quantity();
    form.createdAt = line.createdAt();
    form.updatedAt = line.updatedAt();
    BackupSyncFields::copy(form, line);
    form.bomId = bomId;
    form.itemId = itemId;
    return form;
}

std::unique_ptr<QBBOMItem> BOMItemDTO::toModel(QBBOM* bom, QBInventoryItem* item) const
{
    auto line = std::make_unique<QBBOMItem>(quantity);
    line->setCreatedAt(createdAt);
    line->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *line);
    line->setBom(bom);
    line->setItem(item);
    return line;
}
