#pragma once

#include "Platform/Store/PersistentModel.h"

// A creation at a provider (a Shopify product, a Square catalog item) sent
// for an item and not yet confirmed by a reply. Saved before the request
// goes out and removed once a reply names what was made, so a creation
// whose reply was lost is sent again under its own key and makes nothing
// twice: Square's idempotency key with the very body first sent, Shopify's
// product handle. Local to this machine: never synced, in no backup, gone
// with "Delete All Data…" and a full restore.
class QBProviderCreation : public PersistentModel {
public:
    enum Field { Provider, ItemStoreId, Replacing, RequestKey, Body, TemporaryItemId, TemporaryVariationId, StartedAt };

    static const EntityDescriptor& entity();
    QBProviderCreation(const QString& provider, qint64 itemStoreId, const QString& requestKey,
                       const QDateTime& startedAt);
    explicit QBProviderCreation(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    // "shopify" or "square".
    const QString& provider() const { return text(Provider); }
    // The store id of the item the creation is for.
    qint64 itemStoreId() const { return integer(ItemStoreId); }
    // The provider's id the item held when the creation started (the
    // catalog item or variant the provider no longer had), or none: a
    // creation is taken up again only from where it started.
    std::optional<QString> replacing() const { return optionalText(Replacing); }
    void setReplacing(const std::optional<QString>& id) { setValue(Replacing, optionalValue(id)); }
    // Square: the idempotency key; Shopify: the product's handle.
    const QString& requestKey() const { return text(RequestKey); }
    // Square: the request exactly as first sent.
    std::optional<QByteArray> body() const { return bytes(Body); }
    void setBody(const std::optional<QByteArray>& body) { setValue(Body, optionalValue(body)); }
    // Square: the "#" ids the body gives the item and its variation.
    std::optional<QString> temporaryItemId() const { return optionalText(TemporaryItemId); }
    void setTemporaryItemId(const std::optional<QString>& id) { setValue(TemporaryItemId, optionalValue(id)); }
    std::optional<QString> temporaryVariationId() const { return optionalText(TemporaryVariationId); }
    void setTemporaryVariationId(const std::optional<QString>& id)
    {
        setValue(TemporaryVariationId, optionalValue(id));
    }
    QDateTime startedAt() const { return time(StartedAt); }
};
