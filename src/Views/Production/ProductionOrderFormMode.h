#pragma once

#include <QString>

class QBProductionOrder;

// How the production-order form opens: for a new order, or to change one.
class ProductionOrderFormMode {
public:
    static ProductionOrderFormMode add() { return ProductionOrderFormMode(nullptr); }
    static ProductionOrderFormMode edit(QBProductionOrder& order) { return ProductionOrderFormMode(&order); }

    bool isAdd() const { return m_order == nullptr; }
    // The order to change; null when adding.
    QBProductionOrder* order() const { return m_order; }
    // "add", or the order's number.
    QString id() const;

private:
    explicit ProductionOrderFormMode(QBProductionOrder* order) : m_order(order) {}

    QBProductionOrder* m_order;
};
