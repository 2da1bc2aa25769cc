#pragma once

class QBWorkOrder;
class QMenu;
class WorkOrderListModel;

// The context menu of a board card or a table row, for one work order:
// "View Details", "Edit", "Change Status", "Email" (only when the customer
// can be e-mailed), "Print", then "Delete". The status submenu shows no
// toast; a change to completed opens the completion e-mail sheet.
namespace WorkOrderMenus {

void addContextEntries(QMenu& menu, WorkOrderListModel& model, QBWorkOrder& workOrder);
void addChangeStatusMenu(QMenu& menu, WorkOrderListModel& model, QBWorkOrder& workOrder);

}
