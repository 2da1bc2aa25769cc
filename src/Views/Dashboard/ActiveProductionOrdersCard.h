#pragma once

#include "Views/Dashboard/DashboardCard.h"

class DashboardModel;
class ProductionOrderRowList;

// Every production order neither completed nor cancelled, latest submitted
// first, in the colours of its status tag. Absent while there is none.
class ActiveProductionOrdersCard : public DashboardCard {
    Q_OBJECT

public:
    explicit ActiveProductionOrdersCard(DashboardModel& model, QWidget* parent = nullptr);

    ProductionOrderRowList* rows() const { return m_rows; }

private:
    void refresh();

    DashboardModel& m_model;
    ProductionOrderRowList* m_rows;
};
