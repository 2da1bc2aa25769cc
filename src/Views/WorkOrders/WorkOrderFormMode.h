#pragma once

class QBWorkOrder;

// How the work-order form opens: to add a new work order, or to edit one.
struct WorkOrderFormMode {
    QBWorkOrder* editing = nullptr;

    static WorkOrderFormMode add() { return {}; }
    static WorkOrderFormMode edit(QBWorkOrder& workOrder) { return {&workOrder}; }
    bool isEdit() const { return editing != nullptr; }
};
