#include "Services/Backup/Format/ItemTypeDTO.h"

#include "Models/QBItemType.h"
#include "Services/Backup/Format/BackupSyncFields.h"

ItemTypeDTO ItemTypeDTO::from(const QBItemType& itemType, const QString& id, const std::optional<QString>& categoryId,
                              const std::optional<QString>& subcategoryId)
{
    ItemTypeDTO form;
    form.id = id;
    form.name = itemType.name();
    form.createdAt = itemType.createdAt();
    form.updatedAt = itemType.updatedAt();
    BackupSyncFields::copy(form, itemType);
    form.categoryId = categoryId;
    form.subcategoryId = subcategoryId;
    return form;
}

std::unique_ptr<QBItemType> ItemTypeDTO::toModel(QBCategory* category, QBSubcategory* subcategory) const
{
    auto itemType = std::make_unique<QBItemType>(name, category, subcategory);
    itemType->setCreatedAt(createdAt);
    itemType->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *itemType);
    return itemType;
}
