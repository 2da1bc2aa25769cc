/*
 * Describes the inventory table's columns and converts the user's choice of visible ones to and
 * from stored JSON. One table, kColumns, supplies the order, the stored names and the header
 * texts, and the other functions read from it. Reading and writing a choice both add the columns
 * that can't be hidden.
 */
#include "Views/Inventory/InventoryColumn.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>

namespace {

// `raw` is the stored name; `label` is the source text, translated only when label() is called.
struct ColumnText {
    ColumnID column;
    const char* raw;
    const char* label;
};

// Entries must stand in the order of the enum, because textOf() uses the enum value as an index:
// Qty has the value 6 and is the seventh entry. Changing a raw name makes choices already stored
// under the old one unreadable.
constexpr std::array<ColumnText, 12> kColumns{{
    {ColumnID::Image, "image", QT_TRANSLATE_NOOP("InventoryColumn", "Image")},
    {ColumnID::Name, "name", QT_TRANSLATE_NOOP("InventoryColumn", "Name")},
    {ColumnID::Sku, "sku", QT_TRANSLATE_NOOP("InventoryColumn", "SKU")},
    {ColumnID::InternalSku, "internalSku", QT_TRANSLATE_NOOP("InventoryColumn", "Internal SKU")},
    {ColumnID::Category, "category", QT_TRANSLATE_NOOP("InventoryColumn", "Category")},
    {ColumnID::Subcategory, "subcategory", QT_TRANSLATE_NOOP("InventoryColumn", "Sub / Type")},
    {ColumnID::Qty, "qty", QT_TRANSLATE_NOOP("InventoryColumn", "Qty")},
    {ColumnID::UnitCost, "unitCost", QT_TRANSLATE_NOOP("InventoryColumn", "Unit Cost")},
    {ColumnID::SalePrice, "salePrice", QT_TRANSLATE_NOOP("InventoryColumn", "Sale Price")},
    {ColumnID::Source, "source", QT_TRANSLATE_NOOP("InventoryColumn", "Source")},
    {ColumnID::Location, "location", QT_TRANSLATE_NOOP("InventoryColumn", "Location")},
    {ColumnID::Actions, "actions", QT_TRANSLATE_NOOP("InventoryColumn", "Actions")},
}};

const ColumnText& textOf(ColumnID column)
{
    return kColumns[size_t(column)];
}

// Works on its own copy, so the caller's set stays as it was.
QSet<ColumnID> withAlwaysVisible(QSet<ColumnID> columns)
{
    return columns.unite(InventoryColumn::alwaysVisible());
}

}

namespace InventoryColumn {

const QList<ColumnID>& all()
{
    // Built once on first use, so the returned reference stays valid between calls.
    static const QList<ColumnID> columns = [] {
        QList<ColumnID> list;
        for (const ColumnText& text : kColumns)
            list.append(text.column);
        return list;
    }();
    return columns;
}

QString rawValue(ColumnID column)
{
    return QString::fromLatin1(textOf(column).raw);
}

std::optional<ColumnID> fromRawValue(QStringView raw)
{
    for (const ColumnText& text : kColumns) {
        // The match is exact, case included: "Qty" does not find "qty".
        if (raw == QLatin1StringView(text.raw))
            return text.column;
    }
    return std::nullopt;
}

QString label(ColumnID column)
{
    return QCoreApplication::translate("InventoryColumn", textOf(column).label);
}

const QSet<ColumnID>& alwaysVisible()
{
    static const QSet<ColumnID> columns{ColumnID::Name, ColumnID::Actions};
    return columns;
}

const QSet<ColumnID>& defaultHidden()
{
    static const QSet<ColumnID> columns{ColumnID::Image};
    return columns;
}

// For example, ["sku","other"] gives Sku, Name and Actions, and [] gives Name and Actions alone,
// while [1] is no list of texts and gives the default.
QSet<ColumnID> visibleColumns(const QString& storedJson)
{
    if (!storedJson.isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(storedJson.toUtf8());
        const QJsonArray array = document.array();
        const bool allTexts = std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isString(); });
        // array() is empty for a document that is no array, and all_of accepts an empty range, so
        // isArray() has to be tested too.
        if (document.isArray() && allTexts) {
            QSet<ColumnID> columns;
            for (const QJsonValue& value : array) {
                if (const std::optional<ColumnID> column = fromRawValue(value.toString()))
                    columns.insert(*column);
            }
            return withAlwaysVisible(columns);
        }
    }
    QSet<ColumnID> columns(all().begin(), all().end());
    // The always-visible columns are not added back here, so defaultHidden() must not name one of
    // them.
    return columns.subtract(defaultHidden());
}

QString storedJson(const QSet<ColumnID>& columns)
{
    QJsonArray array;
    // Column order rather than the set's own, so the stored text is stable.
    for (const ColumnID column : all()) {
        // A set holding only Sku is stored as ["name","sku","actions"].
        if (withAlwaysVisible(columns).contains(column))
            array.append(rawValue(column));
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

}
