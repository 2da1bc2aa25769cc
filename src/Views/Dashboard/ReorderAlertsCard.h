#pragma once

#include "Views/Dashboard/DashboardCard.h"

class DashboardModel;
class ReorderAlertList;

// Every item at or below its reorder point that has a quantity to reorder,
// read-only. Absent while no item needs reordering.
class ReorderAlertsCard : public DashboardCard {
    Q_OBJECT

public:
    explicit ReorderAlertsCard(DashboardModel& model, QWidget* parent = nullptr);

    ReorderAlertList* rows() const { return m_rows; }

private:
    void refresh();

    DashboardModel& m_model;
    ReorderAlertList* m_rows;
};
