#pragma once

#include "Views/Dashboard/DashboardRowList.h"

class DashboardModel;

// The rows of the active production orders card: the status dot, the order
// number with its status capsule over whom it is for and its piece count,
// and the due day on the right. A click opens the order in Production.
class ProductionOrderRowList : public DashboardRowList {
    Q_OBJECT

public:
    explicit ProductionOrderRowList(DashboardModel& model, QWidget* parent = nullptr);

protected:
    int contentHeight() const override;
    void paintRow(QPainter& painter, const QRect& content, int row) override;

private:
    DashboardModel& m_model;
};
