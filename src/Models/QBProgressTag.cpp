#include "Models/QBProgressTag.h"

#include "Platform/Color.h"
#include "Platform/Store/EntityBuilder.h"

const EntityDescriptor& QBProgressTag::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBProgressTag"),
                      [] { return std::unique_ptr<PersistentModel>(new QBProgressTag(LoadTag{})); })
            .changeTrackingFields(ServerId, false)
            .field(TagId, QStringLiteral("tagId"), FieldKind::Uuid, FieldDefault::randomUuid())
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .field(ColorHex, QStringLiteral("colorHex"), FieldKind::Text)
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .syncable()
            .build();
    return descriptor;
}

QBProgressTag::QBProgressTag(const QString& name, const QString& colorHex)
    : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setColorHex(colorHex);
    stampCreationTimes();
}

std::vector<std::unique_ptr<QBProgressTag>> QBProgressTag::defaultTags()
{
    static const std::pair<QStringView, QStringView> builtIn[] = {
        {u"Pending", u"6B7280"},
        {u"In Progress", u"3B82F6"},
        {u"Waiting on Parts", u"F59E0B"},
        {u"Completed", u"22C55E"},
        {u"Canceled", u"EF4444"},
    };
    std::vector<std::unique_ptr<QBProgressTag>> tags;
    tags.reserve(std::size(builtIn));
    for (const auto& [name, colorHex] : builtIn)
        tags.push_back(std::make_unique<QBProgressTag>(name.toString(), colorHex.toString()));
    return tags;
}

QColor QBProgressTag::color() const
{
    return Color::fromHex(colorHex());
}
