#pragma once

#include "Views/Inventory/InventorySortOrder.h"

#include <QCollatorSortKey>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>
#include <unordered_map>

class QBInventoryItem;

// What the inventory list compares, worked out once per item and kept until
// the item changes: its lower-cased search texts and its collation keys, so
// a keystroke only scans texts and a sort only compares keys.
class InventoryItemKeys {
public:
    InventoryItemKeys();

    // Whether any of the item's searched texts (name, SKU, internal SKU,
    // barcode, category, subcategory, type, location) contains `needle`,
    // which the caller has lower-cased.
    bool matches(QBInventoryItem* item, const QString& needle);
    // Sorts `items` by `order`, stably, so items that tie on every comparator
    // keep their given order.
    void sort(QList<QBInventoryItem*>& items, const InventorySortOrder& order);

    // The item's texts changed: its keys are worked out again when next needed.
    void forget(QBInventoryItem* item);
private:
    struct Keys {
        // The searched texts, lower-cased, joined by a character no one types,
        // so a needle never matches across two of them.
        std::optional<QString> search;
        std::optional<QCollatorSortKey> name;
        std::optional<QCollatorSortKey> sku;
    };

    Keys& keysOf(QBInventoryItem* item) { return m_keys[item]; }
    const QCollatorSortKey& collationKey(std::optional<QCollatorSortKey>& slot, const QString& text);
    int compare(QBInventoryItem* a, Keys& aKeys, QBInventoryItem* b, Keys& bKeys,
                const InventorySortOrder::Comparator& comparator);

    // Collation keys hold for one language; a change of language drops them.
    void followLanguage();

    QLocale m_keysLocale;
    QList<QCollatorSortKey> m_sourceKeys;
    std::unordered_map<QBInventoryItem*, Keys> m_keys;
};
