#include "Services/Sync/APISyncService.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Models/ServerReference.h"
#include "Platform/JsonField.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UuidText.h"

#include <utility>

namespace {

// How another machine's list names a record: by the record's server id.
const QByteArrayView kServerIdPrefix(ServerReference::kPrefix.data(), ServerReference::kPrefix.size());

// The lists of tags that cloud sync carries: a work order's, a template's defaults.
struct TagListField {
    const EntityDescriptor& (*entity)();
    int field;
};
constexpr TagListField kTagListFields[] = {
    {&QBWorkOrder::entity, QBWorkOrder::TagIdsData},
    {&QBWorkOrderTemplate::entity, QBWorkOrderTemplate::DefaultTagIdsData},
};

int tagListFieldOf(const EntityDescriptor& entity)
{
    for (const TagListField& list : kTagListFields) {
        if (&list.entity() == &entity)
            return list.field;
    }
    return -1;
}

bool namesByServerId(const Value& list)
{
    const QByteArray* bytes = std::get_if<QByteArray>(&list);
    return bytes && bytes->contains(kServerIdPrefix);
}

}

void APISyncService::runPostApplyPasses(ModelContext& context)
{
    linkWaitingWholesaleItems(context);
    relinkDesignPictures(context);
    resolveTagReferences(context);
}

void APISyncService::noteTagReferences(const SyncableModel& row, int field)
{
    if (const std::optional<QString> serverId = row.serverId(); serverId && namesByServerId(row.value(field)))
        m_tagReferenceRows.append({&row.entity(), *serverId});
}

void APISyncService::resolveTagReferences(ModelContext& context)
{
    QList<PersistentModel*> rows;
    const QList<std::pair<const EntityDescriptor*, QString>> written = std::exchange(m_tagReferenceRows, {});
    // A tag that came may be the one an earlier pull's list waits for: every
    // list still naming a tag by server id is looked at.
    if (std::exchange(m_progressTagsApplied, false)) {
        for (const TagListField& list : kTagListFields) {
            ModelContext::ObjectFetch fetch;
            fetch.conditions = {FieldCondition::notEqual(list.field, Value())};
            const ValueRows lists = context.fetchValueRows(list.entity(), fetch, {list.field}).valueOr({});
            for (qsizetype row = 0; row < lists.size(); ++row) {
                if (lists.get<QByteArray>(row, 0).contains(kServerIdPrefix))
                    rows.append(context.object(list.entity(), lists.id(row)));
            }
        }
    } else {
        for (const auto& [entity, serverId] : written) {
            if (SyncableModel* row = fetchByServerId(*entity, serverId, context))
                rows.append(row);
        }
    }
    const auto localId = [&](const QString& text) -> std::optional<QString> {
        const std::optional<QString> serverId = ServerReference::serverIdIn(text);
        const SyncableModel* tag = serverId ? fetchByServerId(QBProgressTag::entity(), *serverId, context) : nullptr;
        return tag ? std::optional<QString>(UuidText::format(static_cast<const QBProgressTag*>(tag)->tagId()))
                   : std::nullopt;
    };
    for (PersistentModel* row : std::as_const(rows)) {
        const int field = tagListFieldOf(row->entity());
        const Value list = row->value(field);
        // Its sync state and times stay, as with pictures: the server holds
        // the same list in its own names, which the push maps back. A tag
        // still unknown keeps its reference until it comes.
        if (std::optional<QByteArray> local = JsonField::replaceTexts(optionalFrom<QByteArray>(list), localId))
            row->setValue(field, *local);
    }
}

void APISyncService::linkWaitingWholesaleItems(ModelContext& context)
{
    const QHash<QString, QString> waiting = std::exchange(m_waitingWholesaleLinks, {});
    for (auto link = waiting.cbegin(); link != waiting.cend(); ++link) {
        // Removed by a later change of the reply: nothing to link.
        auto* item = static_cast<QBInventoryItem*>(fetchByServerId(QBInventoryItem::entity(), link.key(), context));
        if (!item)
            continue;
        // Still no such item once the whole reply is in: the link goes, as
        // any link to a row this machine does not have.
        item->setWholesaleLinkedItem(
            static_cast<QBInventoryItem*>(fetchByServerId(QBInventoryItem::entity(), link.value(), context)));
        overlayWrittenFields(*item, {QStringLiteral("wholesale_linked_item_id")});
    }
}

void APISyncService::relinkDesignPictures(ModelContext& context)
{
    const QSet<QString> applied = std::exchange(m_appliedDesigns, {});
    QList<QBLabelDesign*> designs;
    // A picture that came may be the one an earlier pull's design waits for.
    if (std::exchange(m_labelImagesApplied, false)) {
        designs = context.fetch(FetchDescriptor<QBLabelDesign>()).valueOr({});
    } else {
        for (const QString& serverId : applied) {
            if (SyncableModel* design = fetchByServerId(QBLabelDesign::entity(), serverId, context))
                designs.append(static_cast<QBLabelDesign*>(design));
        }
    }
    const auto localId = [&](const QString& imageId) -> std::optional<QString> {
        const std::optional<QString> serverId = ServerReference::serverIdIn(imageId);
        if (!serverId)
            return std::nullopt;
        const SyncableModel* image = fetchByServerId(QBLabelImage::entity(), *serverId, context);
        return image ? std::optional<QString>(static_cast<const QBLabelImage*>(image)->idText()) : std::nullopt;
    };
    for (QBLabelDesign* design : std::as_const(designs)) {
        const std::optional<QByteArray> elements = design->elementsData();
        if (!elements || !elements->contains(kServerIdPrefix))
            continue;
        // Its sync state and times stay: the server holds the same list in
        // its own names, which the push maps back.
        if (std::optional<QByteArray> local = JsonField::replaceTextMembers(elements, "imageId", localId))
            design->setElementsData(std::move(local));
    }
}
