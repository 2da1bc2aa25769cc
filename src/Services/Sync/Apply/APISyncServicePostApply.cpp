#include "Services/Sync/APISyncService.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Platform/JsonField.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/ModelContext.h"

#include <utility>

namespace {

// How another machine's design names a picture: by the picture's server id.
constexpr QLatin1StringView kServerIdPrefix("serverId:");

}

void APISyncService::runPostApplyPasses(ModelContext& context)
{
    linkWaitingWholesaleItems(context);
    relinkDesignPictures(context);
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
        if (!imageId.startsWith(kServerIdPrefix))
            return std::nullopt;
        const SyncableModel* image =
            fetchByServerId(QBLabelImage::entity(), imageId.sliced(kServerIdPrefix.size()), context);
        return image ? std::optional<QString>(static_cast<const QBLabelImage*>(image)->idText()) : std::nullopt;
    };
    for (QBLabelDesign* design : std::as_const(designs)) {
        const std::optional<QByteArray> elements = design->elementsData();
        if (!elements || !elements->contains(QByteArrayView(kServerIdPrefix.data(), kServerIdPrefix.size())))
            continue;
        // Its sync state and times stay: the server holds the same list in
        // its own names, which the push maps back.
        if (std::optional<QByteArray> local = JsonField::replaceTextMembers(elements, "imageId", localId))
            design->setElementsData(std::move(local));
    }
}
