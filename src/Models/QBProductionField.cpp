#include "Models/QBProductionField.h"

#include "Models/QBProductionFieldValue.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBProductionField::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBProductionField"),
                      [] { return std::unique_ptr<PersistentModel>(new QBProductionField(LoadTag{})); })
            .changeTrackingFields(ServerId, true)
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .field(FieldTypeRaw, QStringLiteral("fieldTypeRaw"), FieldKind::Text,
                   FieldDefault::of(QStringLiteral("text")))
            .field(SortOrder, QStringLiteral("sortOrder"), FieldKind::Integer, FieldDefault::of(qint64(0)))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .list(QStringLiteral("fieldValues"), &QBProductionFieldValue::entity, QStringLiteral("field"),
                  DeleteRule::Cascade)
            .syncable()
            .build();
    return descriptor;
}

QBProductionField::QBProductionField(const QString& name, ProductionFieldType fieldType, qint64 sortOrder)
    : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setFieldTypeRaw(kProductionFieldTypes.raw(fieldType));
    setSortOrder(sortOrder);
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

ProductionFieldType QBProductionField::fieldType() const
{
    return kProductionFieldTypes.readOr(fieldTypeRaw(), ProductionFieldType::Text);
}

QList<QBProductionFieldValue*> QBProductionField::fieldValues() const
{
    return list<QBProductionFieldValue>(FieldValues);
}
