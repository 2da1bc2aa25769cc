#include "Views/Inventory/InventoryTableModel.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Platform/Decimal.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/OptionalText.h"
#include "Platform/Store/ModelContext.h"
#include "Theme/AppTheme.h"

namespace {

using OptionalText::orDash;

}

InventoryTableModel::InventoryTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void InventoryTableModel::setItems(const QList<QBInventoryItem*>& items)
{
    // The rows' categories and subcategories in a read or two each, not one
    // per row as the rows are painted.
    if (ModelContext* context = items.isEmpty() ? nullptr : items.first()->modelContext()) {
        for (const int link : {QBInventoryItem::Category, QBInventoryItem::Subcategory})
            context->prefetchLinks(items, link);
    }
    beginResetModel();
    m_items = items;
    endResetModel();
}

QBInventoryItem* InventoryTableModel::itemAt(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items[row] : nullptr;
}

void InventoryTableModel::setVisibleColumns(const QSet<ColumnID>& columns)
{
    m_visibleColumns = columns;
    refreshRows();
}

void InventoryTableModel::refreshRows()
{
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_items.size()) - 1, ColumnCount - 1));
}

std::optional<ColumnID> InventoryTableModel::columnID(Column column)
{
    switch (column) {
    case Sku: return ColumnID::Sku;
    case Category: return ColumnID::Category;
    case SubType: return ColumnID::Subcategory;
    case Qty: return ColumnID::Qty;
    case UnitCost: return ColumnID::UnitCost;
    case SalePrice: return ColumnID::SalePrice;
    case Source: return ColumnID::Source;
    case Location: return ColumnID::Location;
    default: return std::nullopt;
    }
}

std::optional<InventorySortOrder::Field> InventoryTableModel::sortField(Column column)
{
    using Field = InventorySortOrder::Field;
    switch (column) {
    case Name: return Field::Name;
    case Sku: return Field::Sku;
    case Qty: return Field::Quantity;
    case UnitCost: return Field::UnitCost;
    case Source: return Field::SourceLabel;
    default: return std::nullopt;
    }
}

int InventoryTableModel::minimumWidth(Column column)
{
    static constexpr int widths[ColumnCount] = {180, 100, 80, 80, 60, 80, 80, 60, 70, 100};
    return widths[column];
}

int InventoryTableModel::idealWidth(Column column)
{
    static constexpr int widths[ColumnCount] = {240, 140, 100, 140, 70, 100, 100, 80, 90, 100};
    return widths[column];
}

QString InventoryTableModel::classification(const QBInventoryItem& item)
{
    QStringList parts;
    if (const QBSubcategory* subcategory = item.subcategory(); subcategory && !subcategory->name().isEmpty())
        parts.append(subcategory->name());
    if (const std::optional<QString> type = item.type(); type && !type->isEmpty())
        parts.append(*type);
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral(" / "));
}

QString InventoryTableModel::money(const std::optional<Decimal>& amount)
{
    return amount ? LocaleFormatter::shared().currency(*amount) : QStringLiteral("-");
}

int InventoryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int InventoryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString InventoryTableModel::text(const QBInventoryItem& item, int column) const
{
    switch (column) {
    case Name: return item.name();
    case Sku: return item.sku();
    case Category: return item.category() ? item.category()->name() : QStringLiteral("-");
    case SubType: return classification(item);
    case Qty: return item.formattedQuantity();
    case UnitCost: return money(item.unitCost());
    case SalePrice: return money(item.salePrice());
    case Source: return item.sourceLabel();
    case Location: return orDash(item.location());
    default: return {};
    }
}

QVariant InventoryTableModel::data(const QModelIndex& index, int role) const
{
    const QBInventoryItem* item = itemAt(index.row());
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(*item, index.column());
    case ItemRole:
        return QVariant::fromValue(static_cast<void*>(const_cast<QBInventoryItem*>(item)));
    case SecondLineRole:
        if (index.column() == Sku && m_visibleColumns.contains(ColumnID::InternalSku)) {
            if (const std::optional<QString> internal = item->internalSku(); internal && !internal->isEmpty())
                return *internal;
        }
        return {};
    case Qt::ForegroundRole:
        if (index.column() == Category || index.column() == SubType || index.column() == Location)
            return AppTheme::textSecondary().current();
        return AppTheme::textPrimary().current();
    default:
        return {};
    }
}

QVariant InventoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == Name)
        return InventoryColumn::label(ColumnID::Name);
    if (section == Actions)
        return InventoryColumn::label(ColumnID::Actions);
    if (const std::optional<ColumnID> column = columnID(Column(section)))
        return InventoryColumn::label(*column);
    return {};
}
