#include "Services/Backup/Format/ProductionFieldDTO.h"

#include "Models/QBProductionField.h"
#include "Services/Backup/Format/BackupSyncFields.h"

ProductionFieldDTO ProductionFieldDTO::from(const QBProductionField& field, const QString& id)
{
    ProductionFieldDTO form;
    form.id = id;
    form.name = field.name();
    form.fieldTypeRaw = field.fieldTypeRaw();
    form.sortOrder = field.sortOrder();
    form.createdAt = field.createdAt();
    BackupSyncFields::copy(form, field);
    return form;
}

std::unique_ptr<QBProductionField> ProductionFieldDTO::toModel() const
{
    const ProductionFieldType type = kProductionFieldTypes.readOr(fieldTypeRaw, ProductionFieldType::Text);
    auto field = std::make_unique<QBProductionField>(name, type, sortOrder);
    field->setCreatedAt(createdAt);
    BackupSyncFields::apply(*this, *field);
    return field;
}
