#pragma once

#include "Platform/Result.h"
#include "Platform/Store/Value.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class ModelContext;
class QBInventoryItem;

// Which live item stands for each of a provider's objects, by the ids the
// items hold (`linkFields`: a variant id, a catalog item id...). A push
// that finds an item's SKU at the provider asks it before linking: a
// variant another item stands for is that item's, and writing this item's
// name, price and stock onto it would erase the other's. A Shopify id of 0
// counts as none.
class ProviderLinkOwners {
public:
    static Result<ProviderLinkOwners> read(ModelContext& context, const QList<int>& linkFields);

    // The name of a live item other than `item` that stands for `value` in
    // `field`.
    std::optional<QString> otherOwner(int field, const Value& value, const QBInventoryItem& item) const;
    // `item` stands for `value` in `field` from now on (a link or a
    // creation of this run).
    void claim(int field, const Value& value, const QBInventoryItem& item);

    // "SKU D-1 is already Blue Mug's in Shopify".
    static QString clash(const QString& sku, const QString& ownerName, const QString& integration);

private:
    struct Owner {
        qint64 storeId = 0;
        QString name;
    };
    static QString key(int field, const Value& value);

    QHash<QString, Owner> m_owners;
};
