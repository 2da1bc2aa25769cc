/*
 * Stores an unconfirmed creation per item and provider, so that a later push can repeat the
 * request under the same key and body. A push looks with find(), and keep() has to succeed before
 * the request goes out, or a lost reply would leave nothing to repeat. Afterwards forget() clears
 * the record, or failed() decides from the error whether to clear it. Each of find(), keep() and
 * forget() opens its own ModelContext, so the methods share only the store.
 */
#include "Services/Integrations/Shared/PendingCreations.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBProviderCreation.h"
#include "Platform/Clock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QCoreApplication>

namespace {

// Does not filter by `replacing`: find() compares it afterwards, while keep() and forget() remove
// whatever the item has at this provider.
Result<QList<QBProviderCreation*>> creationsOf(ModelContext& context, const QString& provider, qint64 itemStoreId)
{
    return context.fetch(FetchDescriptor<QBProviderCreation>::where(
        {FieldCondition::equal(QBProviderCreation::Provider, provider),
         FieldCondition::equal(QBProviderCreation::ItemStoreId, itemStoreId)}));
}

}

// An item whose id is not above 0 is treated like a missing store: the container becomes null,
// which makes find() come back empty and keep() and forget() do nothing.
PendingCreations::PendingCreations(ModelContainer* container, QString provider, const QBInventoryItem& item,
                                   std::optional<QString> replacing)
    : m_container(item.persistentModelID().id > 0 ? container : nullptr)
    , m_provider(std::move(provider))
    , m_itemStoreId(item.persistentModelID().id)
    , m_replacing(std::move(replacing))
{
}

Result<std::optional<PendingCreation>> PendingCreations::find() const
{
    if (!m_container)
        return std::optional<PendingCreation>();
    ModelContext context(*m_container);
    const Result<QList<QBProviderCreation*>> held = creationsOf(context, m_provider, m_itemStoreId);
    if (!held)
        return held.error();
    for (const QBProviderCreation* creation : held.value()) {
        // Two absent values match, but an absent one never matches a text: a creation kept while
        // replacing "A" is not found by a push that replaces nothing.
        if (creation->replacing() == m_replacing)
            return std::optional(PendingCreation{creation->requestKey(), creation->body(), creation->temporaryItemId(),
                                                 creation->temporaryVariationId()});
    }
    return std::optional<PendingCreation>();
}

Result<void> PendingCreations::keep(const PendingCreation& creation) const
{
    if (!m_container)
        return {};
    ModelContext context(*m_container);
    const Result<QList<QBProviderCreation*>> held = creationsOf(context, m_provider, m_itemStoreId);
    if (!held)
        return held.error();
    // The earlier rows go and the new one comes through the single save() below, whose error
    // reaches the caller.
    for (QBProviderCreation* earlier : held.value())
        context.remove(earlier);
    auto* kept = context.create<QBProviderCreation>(m_provider, m_itemStoreId, creation.requestKey, Clock::now());
    kept->setReplacing(m_replacing);
    kept->setBody(creation.body);
    kept->setTemporaryItemId(creation.temporaryItemId);
    kept->setTemporaryVariationId(creation.temporaryVariationId);
    return context.save();
}

void PendingCreations::forget() const
{
    if (!m_container)
        return;
    ModelContext context(*m_container);
    const Result<QList<QBProviderCreation*>> held = creationsOf(context, m_provider, m_itemStoreId);
    if (!held)
        return;
    for (QBProviderCreation* creation : held.value())
        context.remove(creation);
    // Left behind, it is taken up only by a creation started from where
    // this one was, which the provider then answers with what it made.
    (void)context.save();
}

ProviderFailure PendingCreations::failed(const ProviderFailure& reported, const NetworkFailure* cause,
                                         const QString& integration) const
{
    const NetworkError* error = cause ? cause->networkError() : nullptr;
    // 0 stands for no HTTP status and falls outside both status tests below.
    const int status = error && error->kind() == NetworkError::Kind::HttpError ? error->statusCode() : 0;
    // A 422 clears the record. A 408 may have been acted on and a 429 can be sent again, so both
    // keep it for the next push.
    if (status >= 400 && status < 500 && status != 408 && status != 429)
        forget();
    // A 503 or a transport failure gets the added words; a 429 keeps its record but is reported
    // unchanged. Without a container nothing was kept, so the next push could not take anything
    // up.
    const bool mayHaveBeenApplied = cause && (cause->transportError() || status >= 500 || status == 408);
    if (!mayHaveBeenApplied || !m_container)
        return reported;
    // The new words travel as a plain Error, so providerError() is null on the result even if
    // `reported` was a refusal.
    return Error{QCoreApplication::translate("IntegrationService",
                                             "%1 It may already exist in %2: the next push takes it up without "
                                             "making another.")
                     .arg(reported.description(), integration)};
}
