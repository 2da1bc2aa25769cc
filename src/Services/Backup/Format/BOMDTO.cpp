#include "Services/Backup/Format/BOMDTO.h"

#include "Models/QBBOM.h"
#include "Services/Backup/Format/BackupSyncFields.h"

BOMDTO BOMDTO::from(const QBBOM& bom, const QString& id, const std::optional<QString>& outputItemId)
{
    BOMDTO form;
    form.id = id;
    form.name = bom.name();
    form.bomDescription = bom.bomDescription();
    form.outputQuantity = bom.outputQuantity();
    form.createdAt = bom.createdAt();
    form.updatedAt = bom.updatedAt();
    BackupSyncFields::copy(form, bom);
    form.outputItemId = outputItemId;
    return form;
}

std::unique_ptr<QBBOM> BOMDTO::toModel(QBInventoryItem* outputItem) const
{
    auto bom = std::make_unique<QBBOM>(name, outputQuantity);
    bom->setBomDescription(bomDescription);
    bom->setCreatedAt(createdAt);
    bom->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *bom);
    bom->setOutputItem(outputItem);
    return bom;
}
