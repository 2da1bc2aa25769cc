#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/Shared/ProviderDisplayName.h"
#include "Services/Integrations/Shared/ProviderTexts.h"
#include "Services/SaveFailure.h"

namespace {

bool isPushProvider(QStringView provider)
{
    return provider == u"shopify" || provider == u"square" || provider == u"google";
}

// One push's outcome: a redirected push counts as one item pushed, however
// many imports it sent.
SyncResult singlePushResult(const QString& integration, const QStringList& errors)
{
    const bool pushed = errors.isEmpty();
    return SyncResult{integration, pushed, pushed ? 1 : 0, 0, errors, {}, Clock::now()};
}

}

QCoro::Task<SyncResult> IntegrationService::pushSingleItem(QBInventoryItem* item, QString provider)
{
    // The caller's record may be gone by the time the lane is free.
    const PersistentIdentifier identity = item ? item->persistentModelID() : PersistentIdentifier();
    if (!m_container)
        co_return SyncResult::failure(providerDisplayName(provider), ProviderTexts::containerUnavailable());
    ProviderLane::Turn turn;
    // After a sync or push of the provider, never beside it: two pushes of
    // one new item at once would each create its product. The item is read
    // once the turn has come, with what the one before saved.
    if (isPushProvider(provider))
        turn = co_await laneOf(provider).take(ProviderLane::Kind::Push);
    co_return co_await pushItem(identity, provider, {});
}

QCoro::Task<SyncResult> IntegrationService::pushItem(PersistentIdentifier identity, QString provider, PushChain chain)
{
    const QString integration = providerDisplayName(provider);
    if (!m_container)
        co_return SyncResult::failure(integration, ProviderTexts::containerUnavailable());
    ModelContext context(*m_container);
    QBInventoryItem* item = inventoryItem(context, identity);
    if (!item)
        co_return SyncResult::failure(integration, tr("Item not found"));
    const SyncFieldPrefs prefs = syncFieldPrefs(provider, context);
    chain.append(identity);
    if (provider == u"shopify")
        co_return co_await pushItemToShopify(context, *item, prefs, std::move(chain));
    if (provider == u"square")
        co_return co_await pushItemToSquare(context, *item, prefs, std::move(chain));
    if (provider == u"google")
        co_return co_await pushItemToGoogle(context, *item);
    co_return SyncResult::failure(integration, QStringLiteral("Unknown provider: ") + provider);
}

QCoro::Task<QString> IntegrationService::refreshedProviderToken(QString provider)
{
    std::optional<QString> fresh;
    if (provider == u"square")
        fresh = co_await refreshSquareTokenIfNeeded();
    else
        fresh = co_await refreshGoogleTokenIfNeeded();
    if (fresh && !fresh->isEmpty())
        co_return *fresh;
    const ProviderToken resolved = co_await resolveProviderToken(provider);
    co_return resolved.token;
}

QCoro::Task<std::optional<SyncResult>> IntegrationService::pushThroughLinkedImports(ModelContext& context,
                                                                                    QBInventoryItem& item,
                                                                                    QString provider, PushChain chain)
{
    const std::optional<QString> key = item.internalSku();
    if (!key || key->isEmpty())
        co_return std::nullopt;
    QList<QBInventoryItem*> imports = itemsLinkedTo(context, *key);
    imports.removeIf([&](const QBInventoryItem* candidate) {
        return !isLinkedImport(*candidate, *key, provider) || chain.contains(candidate->persistentModelID());
    });
    if (imports.isEmpty())
        co_return std::nullopt;

    QList<PersistentIdentifier> identities;
    for (QBInventoryItem* linked : std::as_const(imports)) {
        takeLinkedValues(*linked, item);
        identities.append(linked->persistentModelID());
    }
    // Each import's push reads the store afresh: values that could not be
    // stored must not go out as if they had been.
    if (std::optional<SyncResult> failed = failedSave(context, providerDisplayName(provider)))
        co_return failed;
    QStringList errors;
    for (const PersistentIdentifier& linked : std::as_const(identities)) {
        const SyncResult nested = co_await pushItem(linked, provider, chain);
        errors.append(nested.errors);
    }
    co_return singlePushResult(providerDisplayName(provider), errors);
}

SyncResult IntegrationService::savedPush(ModelContext& context, const QString& integration)
{
    return failedSave(context, integration).value_or(singlePushResult(integration, {}));
}

std::optional<SyncResult> IntegrationService::failedSave(ModelContext& context, const QString& integration)
{
    const Result<void> saved = context.save();
    if (saved)
        return std::nullopt;
    context.rollback();
    return SyncResult::failure(integration, SaveFailure::message(saved.error().message));
}

QBInventoryItem* IntegrationService::inventoryItem(ModelContext& context, const PersistentIdentifier& identity)
{
    if (!identity.isValid() || identity.entity != &QBInventoryItem::entity())
        return nullptr;
    return static_cast<QBInventoryItem*>(context.object(identity));
}

QList<QBInventoryItem*> IntegrationService::itemsLinkedTo(ModelContext& context, const QString& internalSku)
{
    // Items marked deleted wait for their removal: changing or pushing one
    // would bring back into the shop what its owner dropped.
    auto linked = context.fetchLive(FetchDescriptor<QBInventoryItem>::where(
        {FieldCondition::equal(QBInventoryItem::LinkedToLocalItemId, internalSku)}));
    return linked ? std::move(linked).value() : QList<QBInventoryItem*>();
}

void IntegrationService::takeLinkedValues(QBInventoryItem& linked, const QBInventoryItem& source)
{
    linked.setQuantity(source.quantity());
    linked.setUnitCost(source.unitCost());
    linked.setSalePrice(source.salePrice());
    // The baselines stay: they are what the provider's counts stood for,
    // and the source's change is what the linked import's push sends.
    linked.markModified();
}

bool IntegrationService::isLinkedImport(const QBInventoryItem& candidate, const QString& internalSku,
                                        QStringView provider)
{
    if (candidate.linkedToLocalItemId() != internalSku)
        return false;
    if (provider == u"shopify")
        return candidate.isShopifyImport();
    if (provider == u"square")
        return candidate.isSquareImport();
    return false;
}
