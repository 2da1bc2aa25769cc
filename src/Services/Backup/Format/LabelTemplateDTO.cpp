#include "Services/Backup/Format/LabelTemplateDTO.h"

#include "Models/QBLabelTemplate.h"
#include "Services/Backup/Format/BackupSyncFields.h"

LabelTemplateDTO LabelTemplateDTO::from(const QBLabelTemplate& size, const QString& id)
{
    LabelTemplateDTO form;
    form.id = id;
    form.name = size.name();
    form.widthInches = size.widthInches();
    form.heightInches = size.heightInches();
    form.isBuiltIn = size.isBuiltIn();
    form.isFavorite = size.isFavorite();
    BackupSyncFields::copy(form, size);
    form.createdAt = size.createdAt();
    form.updatedAt = size.updatedAt();
    form.builtInId = size.builtInId();
    return form;
}

std::unique_ptr<QBLabelTemplate> LabelTemplateDTO::toModel() const
{
    auto size = std::make_unique<QBLabelTemplate>(name, widthInches, heightInches, isBuiltIn);
    size->setIsFavorite(isFavorite);
    BackupSyncFields::apply(*this, *size);
    size->setCreatedAt(createdAt);
    size->setUpdatedAt(updatedAt);
    size->setBuiltInId(builtInId);
    return size;
}
