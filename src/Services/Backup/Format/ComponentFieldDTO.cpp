#include "Services/Backup/Format/ComponentFieldDTO.h"

#include "Models/QBComponentField.h"
#include "Services/Backup/Format/BackupSyncFields.h"

ComponentFieldDTO ComponentFieldDTO::from(const QBComponentField& field)
{
    ComponentFieldDTO form;
    form.name = field.name();
    form.sortOrder = field.sortOrder();
    form.isDefault = field.isDefault();
    form.createdAt = field.createdAt();
    form.updatedAt = field.updatedAt();
    BackupSyncFields::copy(form, field);
    return form;
}

std::unique_ptr<QBComponentField> ComponentFieldDTO::toModel() const
{
    auto field = std::make_unique<QBComponentField>(name, sortOrder, isDefault);
    field->setCreatedAt(createdAt);
    field->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *field);
    return field;
}
