#pragma once

#include "Models/WorkOrderStatus.h"

#include <QToolButton>

#include <functional>

class QBWorkOrder;
class WorkOrderStatusChange;

// A work order's status badge as a borderless menu of the four statuses,
// the current one disabled. Choosing another changes, stamps and saves the
// work order with the "Status: …" toast; a change to completed then calls
// `onCompleted`, which leads to the completion e-mail sheet.
class QuickStatusMenu : public QToolButton {
    Q_OBJECT

public:
    QuickStatusMenu(QBWorkOrder* workOrder, WorkOrderStatusChange& change, std::function<void()> onCompleted = {},
                    QWidget* parent = nullptr);

    void setWorkOrder(QBWorkOrder* workOrder);
    QBWorkOrder* workOrder() const { return m_workOrder; }
    void setOnCompleted(std::function<void()> onCompleted) { m_onCompleted = std::move(onCompleted); }
    // The four entries, rebuilt from the record each time the menu opens.
    QMenu* statusMenu() const { return menu(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildMenu();

    QBWorkOrder* m_workOrder;
    WorkOrderStatusChange& m_change;
    std::function<void()> m_onCompleted;
};
