#pragma once

#include "Models/SerializedUnitStatus.h"
#include "Views/Production/ProductionSortField.h"

#include <QCollatorSortKey>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

class QBInventoryItem;
class QBSerializedUnit;

// The selected item's live units in the order the user chose, narrowed by
// the search text and the status filter. The units are read and sorted once
// per change of the store or of the order; a keystroke in the search only
// filters the sorted list again, since filtering keeps the order.
class ProductionUnitList {
public:
    // Reads the item's units (one store query), leaves out soft-deleted ones
    // and sorts them. No item gives an empty list.
    void reload(const QBInventoryItem* item, ProductionSortField field, bool ascending);
    void sort(ProductionSortField field, bool ascending);

    // Kept when the lower-cased search text occurs in the serial, notes, the
    // item's SKU or name, dealer, customer name or the linked customer's full
    // name; the text is not trimmed. A unit's status reads an unknown stored
    // text as available.
    QList<QBSerializedUnit*> filtered(const QString& searchText,
                                      std::optional<SerializedUnitStatus> statusFilter) const;

private:
    // Lower-cased once per load: a keystroke compares, it does not convert.
    struct Entry {
        QBSerializedUnit* unit;
        SerializedUnitStatus status;
        QString statusRaw;
        qint64 manufacturedAt;
        QCollatorSortKey serialKey;
        QString serial;
        QString notes;
        QString dealer;
        QString customerName;
        QString customerFullName;
    };

    static Entry entryFor(QBSerializedUnit* unit);
    bool matchesSearch(const Entry& entry, const QString& loweredSearch) const;

    std::vector<Entry> m_entries;
    QString m_itemSku;
    QString m_itemName;
};
