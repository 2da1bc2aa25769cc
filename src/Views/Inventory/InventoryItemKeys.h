#pragma once

#include "Views/Inventory/InventorySortOrder.h"

#include <QCollatorSortKey>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

struct ChangeSet;
class ModelContext;
class QBInventoryItem;

// What the inventory list compares, worked out once per item and kept until
// the item changes: its lower-cased search texts and its collation keys, so
// a keystroke only scans texts and a sort only compares keys. One set lives
// with each context, so coming back to the list finds them ready.
class InventoryItemKeys : public QObject {
    Q_OBJECT

public:
    // The keys of the items of `context`, made on first use and dropped with it.
    static InventoryItemKeys& of(ModelContext& context);

    // The item's searched texts (name, SKU, internal SKU, barcode, category,
    // subcategory, type, location), lower-cased, joined by a character no one
    // types, so a needle never matches across two of them.
    const QString& searchText(QBInventoryItem* item);
    // Sorts `items` by `order`; items that tie on every comparator go by
    // their exact name, then by when they were added.
    void sort(QList<QBInventoryItem*>& items, const InventorySortOrder& order);

    // A list's full reading: the live items in `order`.
    struct Listing {
        QList<QBInventoryItem*> sorted;
        InventorySortOrder order;
    };
    // The last reading kept, while no item of the context has changed since:
    // a list opened again starts from it instead of reading every item.
    const std::optional<Listing>& lastListing() const { return m_listing; }
    void keepListing(Listing listing) { m_listing = std::move(listing); }

private:
    explicit InventoryItemKeys(ModelContext& context);
    void contextChanged(const ChangeSet& changes);

    struct Keys {
        std::optional<QString> search;
        std::optional<QCollatorSortKey> name;
        std::optional<QCollatorSortKey> sku;
    };

    Keys& keysOf(QBInventoryItem* item) { return m_keys[item]; }
    using TextField = const QString& (QBInventoryItem::*)() const;
    static const QCollatorSortKey& collationKey(std::optional<QCollatorSortKey>& slot,
                                                const QBInventoryItem& item, TextField field);
    int compare(QBInventoryItem* a, Keys& aKeys, QBInventoryItem* b, Keys& bKeys,
                const InventorySortOrder::Comparator& comparator);

    struct SortEntry {
        QBInventoryItem* item;
        Keys* keys;
        // The key of the first comparator, when it compares keys: most
        // comparisons end there, without asking which field is compared.
        const QCollatorSortKey* leading;
    };
    void makeMissingKeys(const std::vector<SortEntry>& entries, std::optional<QCollatorSortKey> Keys::*slot,
                         TextField field);

    // Collation keys hold for one language; a change of language drops them.
    void followLanguage();

    QLocale m_keysLocale;
    QList<QCollatorSortKey> m_sourceKeys;
    std::unordered_map<QBInventoryItem*, Keys> m_keys;
    std::optional<Listing> m_listing;
};
