#include "Services/Backup/Format/CategoryDTO.h"

#include "Models/QBCategory.h"
#include "Services/Backup/Format/BackupSyncFields.h"

CategoryDTO CategoryDTO::from(const QBCategory& category, const QString& id)
{
    CategoryDTO form;
    form.id = id;
    form.name = category.name();
    form.createdAt = category.createdAt();
    form.updatedAt = category.updatedAt();
    BackupSyncFields::copy(form, category);
    return form;
}

std::unique_ptr<QBCategory> CategoryDTO::toModel() const
{
    auto category = std::make_unique<QBCategory>(name);
    category->setCreatedAt(createdAt);
    category->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *category);
    return category;
}
