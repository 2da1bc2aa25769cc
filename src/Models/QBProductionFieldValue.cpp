#include "Models/QBProductionFieldValue.h"

#include "Models/QBProductionField.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBProductionFieldValue::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBProductionFieldValue"),
                      [] { return std::unique_ptr<PersistentModel>(new QBProductionFieldValue(LoadTag{})); })
            .changeTrackingFields(ServerId, true)
            .optional(ValueText, QStringLiteral("value"), FieldKind::Text)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .link(SerializedUnit, QStringLiteral("serializedUnit"), &QBSerializedUnit::entity)
            .link(ProductionField, QStringLiteral("field"), &QBProductionField::entity)
            .syncable()
            .build();
    return descriptor;
}

QBProductionFieldValue::QBProductionFieldValue(const std::optional<QString>& value)
    : SyncableModel(entity(), Construction::Create)
{
    setValue(value);
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

QBSerializedUnit* QBProductionFieldValue::serializedUnit() const
{
    return link<QBSerializedUnit>(SerializedUnit);
}

void QBProductionFieldValue::setSerializedUnit(QBSerializedUnit* unit)
{
    setLinkedObject(SerializedUnit, unit);
}

QBProductionField* QBProductionFieldValue::field() const
{
    return link<QBProductionField>(ProductionField);
}

void QBProductionFieldValue::setField(QBProductionField* field)
{
    setLinkedObject(ProductionField, field);
}
