#include "Views/WorkOrders/WorkOrderStatusChange.h"

#include "Models/QBWorkOrder.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/WorkOrders/WorkOrderEmailTasks.h"

WorkOrderStatusChange::WorkOrderStatusChange(ModelContext& context, EmailSender& email, ToastManager& toasts)
    : m_context(context), m_email(email), m_toasts(toasts)
{
}

QString WorkOrderStatusChange::toastText(WorkOrderStatus status)
{
    return QStringLiteral("Status: ") + WorkOrderStatuses::displayName(status);
}

WorkOrderStatusChange::Outcome WorkOrderStatusChange::choose(QBWorkOrder& workOrder, WorkOrderStatus status,
                                                             Confirmation confirmation)
{
    if (workOrder.status() == status)
        return Outcome::Unchanged;
    const RecordSnapshot before({&workOrder});
    workOrder.setStatus(status);
    workOrder.markModified();
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return Outcome::SaveFailed;
    if (confirmation == Confirmation::Toast)
        m_toasts.show(toastText(status), QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    if (status == WorkOrderStatus::Completed)
        return Outcome::Completed;
    if (EmailService::canEmail(workOrder))
        WorkOrderEmailTasks::sendAndForget(m_email, EmailFunction::StatusUpdate, &workOrder, m_context, m_toasts);
    return Outcome::Changed;
}

void WorkOrderStatusChange::sendWorkOrderEmail(QBWorkOrder& workOrder)
{
    WorkOrderEmailTasks::sendAndReport(m_email, EmailFunction::WorkOrderEmail, &workOrder, m_context, m_toasts,
                                       WorkOrderEmailTasks::kWorkOrderEmailTexts);
}
