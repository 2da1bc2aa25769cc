#pragma once

#include <QWidget>

class DashboardModel;
class IconActionButton;
class QBWorkOrder;
class QLabel;
class StatusBadge;

// One of the five newest work orders: status symbol, title over customer,
// the envelope while the work order can be e-mailed, the status badge and
// the day it was made. A click outside the envelope opens the work order in
// Work Orders; the envelope sends the work-order e-mail instead.
class RecentWorkOrderRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 12;

    RecentWorkOrderRow(QBWorkOrder& workOrder, DashboardModel& model, QWidget* parent = nullptr);

    QBWorkOrder& workOrder() const { return m_workOrder; }
    QLabel* titleLabel() const { return m_title; }
    // Null when the work order has no customer name.
    QLabel* customerLabel() const { return m_customer; }
    // Null while the work order cannot be e-mailed.
    IconActionButton* emailButton() const { return m_email; }
    StatusBadge* statusBadge() const { return m_badge; }
    QLabel* createdLabel() const { return m_created; }

    // Disables the envelope while this work order's e-mail is on its way.
    void refreshEmailState();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QBWorkOrder& m_workOrder;
    DashboardModel& m_model;
    QLabel* m_title;
    QLabel* m_customer = nullptr;
    IconActionButton* m_email = nullptr;
    StatusBadge* m_badge;
    QLabel* m_created;
};
