#include "Models/QBComponentField.h"

#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/UserInput.h"
#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

#include <array>

Q_LOGGING_CATEGORY(lcComponentField, "com.marrowindgear.quenbridge.QBComponentField")

const EntityDescriptor& QBComponentField::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBComponentField"),
                              [] { return std::unique_ptr<PersistentModel>(new QBComponentField(LoadTag{})); });
        return builder.changeTrackingFields(ServerId, true)
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .field(SortOrder, QStringLiteral("sortOrder"), FieldKind::Integer, FieldDefault::of(qint64(0)))
            .field(IsDefault, QStringLiteral("isDefault"), FieldKind::Flag, FieldDefault::of(false))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .syncable()
            .build();
    }();
    return descriptor;
}

QBComponentField::QBComponentField(const QString& name, qint64 sortOrder, bool isDefault)
    : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setSortOrder(sortOrder);
    setIsDefault(isDefault);
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

std::vector<std::unique_ptr<QBComponentField>> QBComponentField::defaultFields()
{
    static constexpr std::array<QStringView, 9> names = {
        u"1st Source", u"2nd Source", u"Break Quantity", u"Package", u"Wattage",
        u"Termination", u"Voltage", u"Date Purchased", u"Notes",
    };
    std::vector<std::unique_ptr<QBComponentField>> fields;
    fields.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        fields.push_back(std::make_unique<QBComponentField>(names[i].toString(), qint64(i), true));
    return fields;
}

std::unique_ptr<QBComponentField> QBComponentField::userField(const QString& typedName, qint64 liveFieldCount)
{
    const QString name = UserInput::trimmed(typedName);
    if (name.isEmpty())
        return nullptr;
    return std::make_unique<QBComponentField>(name, liveFieldCount, false);
}

Result<QList<QBComponentField*>> QBComponentField::liveFieldsAddingDefaults(ModelContext& context)
{
    FetchDescriptor<QBComponentField> bySortOrder;
    bySortOrder.sortFields = {SortField::ascendingBy(QBComponentField::SortOrder)};
    auto live = context.fetchLive(bySortOrder);
    if (!live || !live.value().isEmpty())
        return live;

    QList<QBComponentField*> inserted;
    for (auto& field : defaultFields())
        inserted.append(context.insert(std::move(field)));
    if (auto saved = context.save(); !saved)
        qCWarning(lcComponentField) << "Built-in component fields not saved:" << saved.error().message;
    return inserted;
}
