#pragma once

#include "Views/Shared/RowActionPress.h"

#include <QTableView>

class QBWorkOrder;
class WorkOrderListModel;
class WorkOrderTableModel;

// The work orders as a table: the status badge menu, title (double click
// edits), customer, due date (red when overdue), quantity, checklist and
// the row's action buttons. Its selection is the screen model's set of
// identities: rows hidden by a filter stay selected. The badge and the
// buttons act when pressed and released on that same row and spot.
class WorkOrderTableView : public QTableView {
    Q_OBJECT

public:
    explicit WorkOrderTableView(WorkOrderListModel& model, QWidget* parent = nullptr);

    WorkOrderTableModel* tableModel() const { return m_table; }
    // The action buttons of a row, left to right: "eye", "pencil", "envelope"
    // (only when the customer can be e-mailed), "printer", "trash".
    static QStringList actionIcons(const QBWorkOrder& workOrder);
    // The icon under `x` in an Actions cell of `width` starting at 0; empty when none.
    static QString actionAt(const QBWorkOrder& workOrder, int x);
    // What a click on the action does.
    void runAction(QBWorkOrder& workOrder, const QString& icon);
    // The status menu of a row's badge, as it pops up.
    void fillStatusMenu(QMenu& menu, QBWorkOrder& workOrder);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applySelectionFromModel();
    void takeSelectionFromTable();
    // What a click at `point` would reach: kStatusBadge, an action icon, or nothing.
    QString targetUnder(const QPoint& point) const;
    static constexpr QStringView kStatusBadge = u"status";

    WorkOrderListModel& m_model;
    WorkOrderTableModel* m_table;
    RowActionPress m_press;
    bool m_applyingSelection = false;
};
