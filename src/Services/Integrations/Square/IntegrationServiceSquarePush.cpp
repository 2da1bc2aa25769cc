#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Account/KeychainService.h"
#include "Services/Integrations/Shared/ProviderLinkOwners.h"
#include "Services/Integrations/Shared/ProviderPushPlan.h"
#include "Services/Integrations/Shared/ProviderTexts.h"
#include "Services/Integrations/Square/SquareStockCount.h"

#include <QHash>

namespace {

using SquareIds = IntegrationService::CreatedSquareItem;

// Of several variations with one SKU, the last listed wins; deleted items
// and variations without a SKU take no part.
QHash<QString, SquareIds> squareSkuMatches(const QList<SquareCatalogObject>& catalog)
{
    QHash<QString, SquareIds> matches;
    for (const SquareCatalogObject& item : catalog) {
        if (item.isDeleted.value_or(false) || !item.itemData || !item.itemData->variations)
            continue;
        for (const SquareCatalogObject& variation : *item.itemData->variations) {
            if (variation.itemVariationData && variation.itemVariationData->sku
                && !variation.itemVariationData->sku->isEmpty())
                matches.insert(*variation.itemVariationData->sku, {item.id, variation.id});
        }
    }
    return matches;
}

// An import whose Square count was never read holds a stand-in, not a
// stock figure: sent, it would set Square's stock to it.
bool hasReadSquareCount(const QBInventoryItem& item)
{
    return !item.isSquareImport() || item.lastSquareSyncedQty().has_value();
}

// "Update '<name>' failed: " and Square's own words where it gave any.
QString squareUpdateFailure(const QBInventoryItem& item, const ProviderFailure& failure)
{
    const IntegrationHTTPError* refused = failure.providerError();
    if (refused && refused->reason())
        return QStringLiteral("Update '") + item.name() + QStringLiteral("' failed: ") + *refused->reason();
    return providerUpdateFailure(item, failure);
}

// A variation new to the item holds no count its baseline stood for:
// until Square takes one, the next push sends the stock whole. An import's
// baseline stays, as the mark that its count was read.
void forgetSquareBaseline(QBInventoryItem& item)
{
    if (!item.isSquareImport())
        item.setLastSquareSyncedQty(std::nullopt);
}

// The lookup of an item's variation found the catalog item gone.
bool lookupFoundItemGone(const ProviderFailure& failure)
{
    const NetworkFailure* network = failure.networkFailure();
    const NetworkError* error = network ? network->networkError() : nullptr;
    return error && error->kind() == NetworkError::Kind::HttpError && error->statusCode() == 404;
}

// The item standing for the catalog item or the variation, when it is
// another than `item`.
std::optional<QString> squareOwner(const ProviderLinkOwners& owners, const SquareIds& ids, const QBInventoryItem& item)
{
    if (std::optional<QString> owner = owners.otherOwner(QBInventoryItem::SquareCatalogItemId, ids.catalogId, item))
        return owner;
    return owners.otherOwner(QBInventoryItem::SquareVariationId, ids.variationId, item);
}

void claimSquare(ProviderLinkOwners& owners, const SquareIds& ids, const QBInventoryItem& item)
{
    owners.claim(QBInventoryItem::SquareCatalogItemId, ids.catalogId, item);
    owners.claim(QBInventoryItem::SquareVariationId, ids.variationId, item);
}

}

QCoro::Task<SyncResult> IntegrationService::syncSquareDirect(SyncDirection direction, ItemProgress onItemProgress)
{
    const QString integration = QStringLiteral("Square");
    const QString provider = integration.toLower();
    std::optional<QString> token = co_await refreshSquareTokenIfNeeded();
    if (!token)
        token = keychain().getProviderToken(provider, QStringLiteral("accessToken"));
    if (!token)
        co_return SyncResult::failure(integration, ProviderTexts::noAccessToken());
    if (!m_container)
        co_return SyncResult::failure(integration, ProviderTexts::containerUnavailable());

    const QString baseURL = squareBaseURL();
    // A context of its own: the screens see the run's ids once it saves.
    ModelContext context(*m_container);
    const SyncFieldPrefs prefs = syncFieldPrefs(provider, context);
    SyncResult result{integration, true, 0, 0, {}, {}, {}};
    if (direction == SyncDirection::Pull) {
        result.timestamp = Clock::now();
        co_return result;
    }
    Result<ProviderPushPlan> plan = ProviderPushPlan::read(context, QBInventoryItem::SyncToSquare);
    if (!plan)
        co_return SyncResult::failure(integration, providerPushFailed(plan.error().message));
    const QList<QBInventoryItem*>& items = plan.value().items;
    const QSet<QString>& linkedKeys = plan.value().linkedKeys;
    Result<ProviderLinkOwners> owners = ProviderLinkOwners::read(
        context, {QBInventoryItem::SquareCatalogItemId, QBInventoryItem::SquareVariationId});
    if (!owners)
        co_return SyncResult::failure(integration, providerPushFailed(owners.error().message));

    // Without the catalog an item without its own catalog item cannot be
    // told from one Square already has under its SKU: creating it could
    // make a second one, so only stored items go this run.
    const ProviderResult<QList<SquareCatalogObject>> catalog = co_await fetchSquareCatalogItems(baseURL, *token);
    if (!catalog)
        result.errors.append(tr("Catalog read failed: %1").arg(catalog.error().description()));
    const QHash<QString, SquareIds> matches = catalog ? squareSkuMatches(catalog.value()) : QHash<QString, SquareIds>();
    const std::optional<QString> location = chosenSquareLocation();

    QList<SquareCountPending> pending;
    bool uncounted = false;
    const int total = int(items.size());
    std::optional<QString> stopped;
    for (int position = 1; position <= total && !stopped; ++position) {
        QBInventoryItem& item = *items[position - 1];
        const bool stored = item.squareCatalogItemId().has_value();
        if (!stored && item.internalSku() && linkedKeys.contains(*item.internalSku()))
            continue;
        if (!stored && !catalog)
            continue;
        if (onItemProgress)
            onItemProgress(item.name(), item.imageData(), position, total);

        std::optional<QString> countedVariation;
        std::optional<qint64> baseline;
        bool create = !stored;
        if (stored) {
            const ProviderResult<std::optional<QString>> updated =
                co_await updateSquareCatalogItem(baseURL, *token, item, prefs);
            if (!updated && isSquareItemGone(updated.error())) {
                // Square no longer holds it: made anew, under new ids.
                create = true;
            } else if (!updated && updated.error().providerError()) {
                result.errors.append(squareUpdateFailure(item, updated.error()));
                continue;
            } else if (!updated) {
                stopped = providerPushFailed(updated.error().description());
                continue;
            } else {
                // A variation added anew holds no count the baseline stood for.
                if (updated.value()) {
                    item.setSquareVariationId(updated.value());
                    forgetSquareBaseline(item);
                } else {
                    baseline = item.lastSquareSyncedQty();
                }
                countedVariation = item.squareVariationId();
            }
        } else if (const auto match = matches.constFind(item.sku()); match != matches.cend()) {
            // Another item's catalog item stays that item's: this one waits
            // for a SKU of its own, or a link the user makes.
            if (const std::optional<QString> owner = squareOwner(owners.value(), *match, item)) {
                result.errors.append(ProviderLinkOwners::clash(item.sku(), *owner, integration));
                continue;
            }
            claimSquare(owners.value(), *match, item);
            create = false;
            item.setSquareCatalogItemId(match->catalogId);
            forgetSquareBaseline(item);
            item.setSquareVariationId(match->variationId);
            const ProviderResult<std::optional<QString>> updated =
                co_await updateSquareCatalogItem(baseURL, *token, item, prefs);
            if (!updated) {
                result.errors.append(squareUpdateFailure(item, updated.error()));
                continue;
            }
            if (updated.value())
                item.setSquareVariationId(updated.value());
            countedVariation = item.squareVariationId();
        }
        if (create) {
            const ProviderResult<CreatedSquareItem> created = co_await createSquareCatalogItem(baseURL, *token, item, prefs);
            if (!created) {
                stopped = providerPushFailed(created.error().description());
                continue;
            }
            item.setSquareCatalogItemId(created.value().catalogId);
            forgetSquareBaseline(item);
            item.setSquareVariationId(created.value().variationId);
            claimSquare(owners.value(), created.value(), item);
            countedVariation = created.value().variationId;
        }
        ++result.itemsPushed;
        // Nothing changed here: what sold at the register since stands.
        if (countedVariation && prefs.syncQuantity && hasReadSquareCount(item)
            && baseline != item.quantity()) {
            if (location)
                pending.append({&item, *countedVariation, baseline});
            else
                uncounted = true;
        }
    }

    if (uncounted)
        result.warnings.append(SquareStockCount::noLocation());
    if (stopped) {
        // The counts are not sent, so the items keep their baselines.
        result.errors.append(*stopped);
    } else if (!pending.isEmpty()) {
        const SquareStockSent sent = co_await pushSquareCounts(baseURL, *token, *location, pending);
        result.errors.append(sent.errors);
        result.warnings.append(sent.warnings);
    }
    // Also after a stop: the catalog items already made exist in Square,
    // and their items must remember them.
    co_return closedPushRun(context, std::move(result));
}

QCoro::Task<SyncResult> IntegrationService::pushItemToSquare(ModelContext& context, QBInventoryItem& item,
                                                             SyncFieldPrefs prefs, PushChain chain)
{
    const QString integration = QStringLiteral("Square");
    const QString token = co_await refreshedProviderToken(integration.toLower());
    if (token.isEmpty())
        co_return SyncResult::failure(integration, ProviderTexts::notConnected());
    const QString baseURL = squareBaseURL();
    const std::optional<QString> location = chosenSquareLocation();
    const auto failed = [&integration](const ProviderFailure& failure) {
        return SyncResult::failure(integration, failure.description());
    };

    bool create = !item.squareCatalogItemId();
    if (!item.squareVariationId() && item.squareCatalogItemId()) {
        const ProviderResult<std::optional<QString>> found =
            co_await fetchSquareVariationId(baseURL, token, *item.squareCatalogItemId());
        // Without its variation neither the item nor its count can be
        // written: the push says so rather than succeed having sent nothing.
        if (!found && !lookupFoundItemGone(found.error()))
            co_return SyncResult::failure(integration,
                                          QStringLiteral("Fetch catalog item failed: ") + found.error().description());
        if (found && !found.value())
            co_return SyncResult::failure(integration,
                                          QStringLiteral("Fetch catalog item failed: the catalog item holds no variation"));
        create = !found;
        if (found) {
            item.setSquareVariationId(found.value());
            // Found once, kept even when the update then fails; a failed
            // save leaves it to the closing one.
            (void)context.save();
        }
    }

    bool stockSent = false;
    QStringList warnings;
    if (!item.squareCatalogItemId()) {
        if (std::optional<SyncResult> redirected =
                co_await pushThroughLinkedImports(context, item, integration.toLower(), std::move(chain)))
            co_return *redirected;
    } else if (!create) {
        const ProviderResult<std::optional<QString>> updated = co_await updateSquareCatalogItem(baseURL, token, item, prefs);
        if (!updated && !isSquareItemGone(updated.error()))
            co_return failed(updated.error());
        create = !updated;
        if (updated && updated.value()) {
            // The variation was added anew; its id is kept whatever follows,
            // or the next push would add another.
            item.setSquareVariationId(updated.value());
            forgetSquareBaseline(item);
            (void)context.save();
        }
        if (updated && prefs.syncQuantity && item.squareVariationId() && hasReadSquareCount(item)) {
            // A variation added anew holds no count the baseline stood for.
            const std::optional<qint64> baseline =
                updated.value() ? std::nullopt : item.lastSquareSyncedQty();
            if (!location) {
                warnings.append(SquareStockCount::noLocation());
            } else {
                const ProviderResult<bool> counted = co_await pushSquareItemCount(
                    baseURL, token, *location, item, *item.squareVariationId(), baseline, warnings);
                if (!counted)
                    co_return failed(counted.error());
                stockSent = counted.value();
            }
        }
    }

    if (create) {
        // Square is not searched by SKU: the stored catalog id alone tells
        // an item Square holds from one it does not.
        const ProviderResult<CreatedSquareItem> created = co_await createSquareCatalogItem(baseURL, token, item, prefs);
        if (!created)
            co_return failed(created.error());
        item.setSquareCatalogItemId(created.value().catalogId);
        forgetSquareBaseline(item);
        item.setSquareVariationId(created.value().variationId);
        if (prefs.syncQuantity && !location && hasReadSquareCount(item))
            warnings.append(SquareStockCount::noLocation());
        if (prefs.syncQuantity && location && hasReadSquareCount(item)) {
            const ProviderResult<std::monostate> counted = co_await setSquareInventoryCount(
                baseURL, token, created.value().variationId, *location, item.quantity());
            stockSent = counted.ok();
        }
    }
    item.setSyncToSquare(true);
    // The baseline is the count Square last took: without a count sent, or
    // with one Square did not take, the next import would read the
    // difference as sales.
    if (stockSent)
        item.setLastSquareSyncedQty(item.quantity());
    SyncResult pushed = savedPush(context, integration);
    pushed.warnings = warnings;
    co_return pushed;
}
