#pragma once

#include "Views/Shared/RowActionPress.h"

#include <QTableView>

class CustomerListModel;
class CustomerTableModel;
class QBCustomer;

// The customers as a table: name (a double click on the name opens the
// detail), company, e-mail, phone, address, the count of work orders and
// the row's edit, view and delete buttons. Its selection is the screen
// model's set of identities: rows hidden by the search stay selected. The
// five text columns start at their ideal widths, share out the room left
// until the user resizes one, and never go below their minimums.
class CustomerTableView : public QTableView {
    Q_OBJECT

public:
    explicit CustomerTableView(CustomerListModel& model, QWidget* parent = nullptr);

    CustomerTableModel* tableModel() const { return m_table; }
    // The action buttons of every row, left to right.
    static const QStringList& actionIcons();
    // The icon under `x` in an Actions cell starting at 0; empty when none.
    static QString actionAt(int x);
    // What a click on the action does.
    void runAction(QBCustomer& customer, const QString& icon);
    // The context menu of a row, as it pops up.
    void fillContextMenu(QMenu& menu, QBCustomer& customer);
    // Whether `point` (viewport coordinates) lies on the text of a name cell.
    bool isOnName(const QPoint& point) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applySelectionFromModel();
    void takeSelectionFromTable();
    void fitColumns();
    void keepMinimumWidth(int column, int newSize);
    // The action button under `point`, if any.
    QString actionUnder(const QPoint& point) const;

    CustomerListModel& m_model;
    CustomerTableModel* m_table;
    RowActionPress m_actionPress;
    bool m_applyingSelection = false;
    bool m_fitting = false;
    bool m_userSized = false;
};
