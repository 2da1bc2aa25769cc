#pragma once

#include "Views/Inventory/InventoryColumn.h"
#include "Views/Inventory/InventorySortOrder.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

class QBInventoryItem;

// The rows of one page of the inventory table, in the order the screen gives
// them, over the ten columns of the table. Texts come formatted for display;
// the delegate draws the cells that are more than a text.
class InventoryTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Sku, Category, SubType, Qty, UnitCost, SalePrice, Source, Location, Actions, ColumnCount };
    enum Role { ItemRole = Qt::UserRole + 1, SecondLineRole };

    explicit InventoryTableModel(QObject* parent = nullptr);

    void setItems(const QList<QBInventoryItem*>& items);
    const QList<QBInventoryItem*>& items() const { return m_items; }
    QBInventoryItem* itemAt(int row) const;
    void setVisibleColumns(const QSet<ColumnID>& columns);
    const QSet<ColumnID>& visibleColumns() const { return m_visibleColumns; }
    // Every row's values may have changed; the rows themselves have not.
    void refreshRows();

    // The column's switch in the column choice; none for Name and Actions.
    static std::optional<ColumnID> columnID(Column column);
    // What a header click sorts by; none for the columns that do not sort.
    static std::optional<InventorySortOrder::Field> sortField(Column column);
    static int minimumWidth(Column column);
    static int idealWidth(Column column);

    // The table's cell texts.
    static QString classification(const QBInventoryItem& item);
    static QString money(const std::optional<class Decimal>& amount);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(const QBInventoryItem& item, int column) const;

    QList<QBInventoryItem*> m_items;
    QSet<ColumnID> m_visibleColumns;
};
