#pragma once

#include "Views/Dashboard/DashboardCard.h"

#include <QList>

class DashboardModel;
class QLabel;
class RecentWorkOrderRow;

// The five newest work orders whatever their status, always shown: without
// any, it says so. Its rows follow the work orders at once.
class RecentWorkOrdersCard : public DashboardCard {
    Q_OBJECT

public:
    explicit RecentWorkOrdersCard(DashboardModel& model, QWidget* parent = nullptr);

    const QList<RecentWorkOrderRow*>& rows() const { return m_rows; }
    // Null while there are work orders.
    QLabel* emptyMessage() const { return m_empty; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void refreshEmailStates();

    DashboardModel& m_model;
    QList<RecentWorkOrderRow*> m_rows;
    QLabel* m_empty = nullptr;
};
