#pragma once

#include "Models/WorkOrderStatus.h"
#include "Services/Email/EmailService.h"
#include "Views/Shared/ToastManager.h"

class ModelContext;
class QBWorkOrder;

// A status chosen for one work order from a status menu: the badge menu
// (which confirms with a toast) or the "Change Status" submenu of a context
// menu (which does not). The record is stamped and saved; a failed save puts
// the old status back and nothing follows it. A change to completed leaves
// the completion e-mail to the sheet the caller opens; any other change
// sends the status update in the background when the customer has an address.
class WorkOrderStatusChange {
public:
    enum class Outcome { Unchanged, SaveFailed, Changed, Completed };
    enum class Confirmation { Toast, Silent };

    explicit WorkOrderStatusChange(ModelContext& context, EmailSender& email = EmailService::shared(),
                                   ToastManager& toasts = ToastManager::shared());

    Outcome choose(QBWorkOrder& workOrder, WorkOrderStatus status, Confirmation confirmation);
    // The general e-mail about a work order, sent on demand; its result shows
    // in a toast, as on the detail page.
    void sendWorkOrderEmail(QBWorkOrder& workOrder);

    static QString toastText(WorkOrderStatus status);

private:
    ModelContext& m_context;
    EmailSender& m_email;
    ToastManager& m_toasts;
};
