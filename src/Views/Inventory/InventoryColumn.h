#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The columns of the inventory table, in their fixed order. The raw value is
// what the "inventory.visibleColumns" setting stores.
enum class ColumnID { Image, Name, Sku, InternalSku, Category, Subcategory, Qty, UnitCost, SalePrice, Source, Location, Actions };

inline size_t qHash(ColumnID column, size_t seed = 0)
{
    return ::qHash(int(column), seed);
}

namespace InventoryColumn {

const QList<ColumnID>& all();
QString rawValue(ColumnID column);
std::optional<ColumnID> fromRawValue(QStringView raw);
// The header text, in the interface language.
QString label(ColumnID column);
// "Name" and "Actions" can never be hidden.
const QSet<ColumnID>& alwaysVisible();
const QSet<ColumnID>& defaultHidden();

// What the stored setting shows: the empty text and anything that is not a
// JSON array of texts give every column but "Image"; an array gives its known
// raw values and the ones always shown.
QSet<ColumnID> visibleColumns(const QString& storedJson);
// The stored form of a choice, always including the columns always shown.
QString storedJson(const QSet<ColumnID>& columns);

}
