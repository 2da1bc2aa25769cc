#include "Services/Backup/Format/SubcategoryDTO.h"

#include "Models/QBSubcategory.h"
#include "Services/Backup/Format/BackupSyncFields.h"

SubcategoryDTO SubcategoryDTO::from(const QBSubcategory& subcategory, const QString& id,
                                    const std::optional<QString>& categoryId)
{
    SubcategoryDTO form;
    form.id = id;
    form.name = subcategory.name();
    form.createdAt = subcategory.createdAt();
    form.updatedAt = subcategory.updatedAt();
    BackupSyncFields::copy(form, subcategory);
    form.categoryId = categoryId;
    return form;
}

std::unique_ptr<QBSubcategory> SubcategoryDTO::toModel(QBCategory* category) const
{
    auto subcategory = std::make_unique<QBSubcategory>(name, category);
    subcategory->setCreatedAt(createdAt);
    subcategory->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *subcategory);
    return subcategory;
}
