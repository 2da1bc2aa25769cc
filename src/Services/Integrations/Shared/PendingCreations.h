#pragma once

#include "Platform/Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include "Services/Integrations/Shared/ProviderFailure.h"

class ModelContainer;
class QBInventoryItem;

// What a creation at a provider sends again when its reply was lost: its
// key (Square's idempotency key, Shopify's product handle) and, where the
// provider compares them, the very bytes first sent.
struct PendingCreation {
    QString requestKey;
    std::optional<QByteArray> body;
    std::optional<QString> temporaryItemId;
    std::optional<QString> temporaryVariationId;
};

// The creations of one item at one provider that no reply has confirmed
// yet. Each is saved the moment it is made, in a context of its own, so
// neither a run that stops nor a program that quits loses it; a creation
// started while the item stood for another of the provider's objects
// (`replacing`: the one the provider no longer had) is taken up only while
// it still does. Without a store, or for an item not yet stored, nothing
// is kept and every creation is a new one.
class PendingCreations {
public:
    PendingCreations(ModelContainer* container, QString provider, const QBInventoryItem& item,
                     std::optional<QString> replacing);

    Result<std::optional<PendingCreation>> find() const;
    // Kept as the item's one creation under way, any other replaced.
    Result<void> keep(const PendingCreation& creation) const;
    // A reply settled it: made, or refused for good.
    void forget() const;

    // What a creation that failed leaves, and what its caller tells the
    // user (`reported`, from the HTTP client's failure `cause`, when there
    // is one). One the provider may have carried out (its reply lost, a
    // timeout, a server error) stays kept, and its words add that what it
    // made may already be at `integration`, for the next push to take up;
    // one refused before any work with a 4xx (but throttling or a timeout)
    // is forgotten, since sent again it would be refused again.
    ProviderFailure failed(const ProviderFailure& reported, const NetworkFailure* cause,
                           const QString& integration) const;

private:
    ModelContainer* m_container;
    QString m_provider;
    qint64 m_itemStoreId;
    std::optional<QString> m_replacing;
};
