#include "Services/Backup/Format/ProductionFieldValueDTO.h"

#include "Models/QBProductionFieldValue.h"
#include "Services/Backup/Format/BackupSyncFields.h"

ProductionFieldValueDTO ProductionFieldValueDTO::from(const QBProductionFieldValue& value, const QString& id,
                                                      const std::optional<QString>& serializedUnitId,
                                                      const std::optional<QString>& fieldId)
{
    ProductionFieldValueDTO form;
    form.id = id;
    form.value = value.value();
    form.createdAt = value.createdAt();
    form.updatedAt = value.updatedAt();
    BackupSyncFields::copy(form, value);
    form.serializedUnitId = serializedUnitId;
    form.fieldId = fieldId;
    return form;
}

std::unique_ptr<QBProductionFieldValue> ProductionFieldValueDTO::toModel(QBSerializedUnit* unit,
                                                                         QBProductionField* field) const
{
    auto record = std::make_unique<QBProductionFieldValue>(value);
    record->setCreatedAt(createdAt);
    record->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *record);
    record->setSerializedUnit(unit);
    record->setField(field);
    return record;
}
