/*
 * Stores progress tags, builds the built-in set and looks tags up by tagId. defaultTags only
 * creates objects and hands their ownership to the caller, who has to insert them for withTagId to
 * find them. A tagId is random for each new tag, while the built-in identity comes from the tag's
 * name.
 */
#include "Models/QBProgressTag.h"

#include "Models/BuiltInRecords.h"
#include "Platform/Color.h"
#include "Platform/Store/EntityBuilder.h"
#include "Platform/Store/ModelContext.h"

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
            .optional(BuiltInId, QStringLiteral("builtInId"), FieldKind::Text)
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
    // "Pending" is also the default status in QBProductionOrder's descriptor, which matches tags
    // by name, so change the two together.
    static const std::pair<QStringView, QStringView> builtIn[] = {
        {u"Pending", u"6B7280"},
        {u"In Progress", u"3B82F6"},
        {u"Waiting on Parts", u"F59E0B"},
        {u"Completed", u"22C55E"},
        {u"Canceled", u"EF4444"},
    };
    std::vector<std::unique_ptr<QBProgressTag>> tags;
    tags.reserve(std::size(builtIn));
    for (const auto& [name, colorHex] : builtIn) {
        auto tag = std::make_unique<QBProgressTag>(name.toString(), colorHex.toString());
        // The identity is asked for by the name in the table, so editing a name there changes the
        // key used here. tagId is not set: it comes from the descriptor's random default and
        // differs between two calls.
        tag->setBuiltInId(BuiltInRecords::identity(BuiltInRecords::Family::ProgressTag, name));
        tags.push_back(std::move(tag));
    }
    return tags;
}

QColor QBProgressTag::color() const
{
    return Color::fromHex(colorHex());
}

QBProgressTag* QBProgressTag::withTagId(ModelContext& context, const QUuid& tagId)
{
    // A failed fetch is treated as an empty list, so a null result can mean either that no tag
    // matches or that the store could not be read.
    const QList<QBProgressTag*> tags =
        context.fetch(FetchDescriptor<QBProgressTag>::where({FieldCondition::equal(TagId, tagId)})).valueOr({});
    for (QBProgressTag* tag : tags) {
        if (tag->syncStatus() != SyncStatus::Deleted)
            return tag;
    }
    // Only tags marked deleted are left at this point. The first is still returned, so a caller
    // that wants live tags only must check syncStatus() itself.
    return tags.isEmpty() ? nullptr : tags.first();
}
