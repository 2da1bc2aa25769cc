#pragma once

#include "Views/Dashboard/DashboardRowList.h"

class DashboardModel;

// The rows of the reorder alerts card: name over SKU on the left; the
// quantity beside the reorder point, over the quantity to order, on the right.
class ReorderAlertList : public DashboardRowList {
    Q_OBJECT

public:
    explicit ReorderAlertList(DashboardModel& model, QWidget* parent = nullptr);

protected:
    int contentHeight() const override;
    void paintRow(QPainter& painter, const QRect& content, int row) override;

private:
    DashboardModel& m_model;
};
