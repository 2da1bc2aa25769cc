#pragma once

#include "Models/QBInventoryItem.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Views/Inventory/InventoryColumn.h"
#include "Views/Inventory/InventorySortOrder.h"

#include <QSet>
#include <QTableView>

#include <optional>

class InventoryTableDelegate;
class InventoryTableModel;
class QMenu;

// The inventory table: one row per item of the page it is given, ten columns
// of which the unchosen collapse, a checkbox per row, sortable headers, a
// context menu per row or selection, a double-click (or Return) that views
// the item and a column of action buttons. It decides nothing: the screen
// gives it the rows, marks, order and columns and hears its requests. A
// click on a quantity asks for the quantity editor over that cell.
class InventoryTableView : public QTableView {
    Q_OBJECT

public:
    explicit InventoryTableView(QWidget* parent = nullptr);

    void setItems(const QList<QBInventoryItem*>& items);
    const QList<QBInventoryItem*>& items() const;
    void setCheckedIDs(const QSet<PersistentIdentifier>& checked);
    void setVisibleColumns(const QSet<ColumnID>& columns);
    // Shows the order's first comparator on its header.
    void setSortOrder(const InventorySortOrder& order);
    // Every row may show other values.
    void refreshRows();

    InventoryTableModel* tableModel() const { return m_model; }
    // The menu for a right click on `row`: for the whole selection when the
    // row is part of it, else for the row alone. The caller owns it.
    QMenu* contextMenuForRow(int row);
    // The table's selection, as item identities.
    QSet<PersistentIdentifier> selectedIDs() const;

    // A shown column is never narrower than this; Name grows by the
    // thumbnail while pictures are shown.
    int minimumColumnWidth(int column) const;

Q_SIGNALS:
    void viewRequested(QBInventoryItem* item);
    void editRequested(QBInventoryItem* item);
    void duplicateRequested(QBInventoryItem* item);
    void deleteRequested(QBInventoryItem* item);
    void deleteMultipleRequested(const QList<QBInventoryItem*>& items);
    void pushRequested(QBInventoryItem* item, const QString& provider);
    void checkToggled(const PersistentIdentifier& id);
    // A click on the item's quantity cell, whose rectangle is given on the screen.
    void quantityClicked(QBInventoryItem* item, const QRect& globalCell);
    void selectionIDsChanged(const QSet<PersistentIdentifier>& selection);
    void sortClicked(InventorySortOrder::Field field);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QMenu* contextMenuFor(const QList<QBInventoryItem*>& items);
    void applyColumnWidths();
    void fitNameColumn();
    void columnResized(int column, int newWidth);

    InventoryTableModel* m_model;
    InventoryTableDelegate* m_delegate;
    QSet<PersistentIdentifier> m_checked;
    // The width the user dragged Name to, once they have.
    std::optional<int> m_nameWidth;
    bool m_fittingColumns = false;
};
