/*
 * Takes a completion e-mail from offer to end: an address is found or typed, canSend() gates the
 * attempt, send() stores a typed address and hands over to WorkOrderEmailTasks, whose callback
 * leads to finishSending(). stateChanged() follows each change of the typed text or of
 * m_isSending. finished() comes from finishSending() and skip(), not from a failed save.
 */
#include "Views/WorkOrders/CompletionEmailModel.h"

#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/WorkOrders/WorkOrderEmailTasks.h"

#include <QPointer>

CompletionEmailModel::CompletionEmailModel(QBWorkOrder& workOrder, ModelContext& context, EmailSender& email,
                                           ToastManager& toasts, QObject* parent)
    : QObject(parent), m_workOrder(workOrder), m_context(context), m_email(email), m_toasts(toasts)
{
}

std::optional<QString> CompletionEmailModel::existingEmail() const
{
    // No recipient and an empty one both end as nullopt, so callers test for presence only.
    const QString address = EmailService::recipient(m_workOrder).value_or(QString());
    if (address.isEmpty())
        return std::nullopt;
    return address;
}

void CompletionEmailModel::setManualEmail(const QString& text)
{
    if (text == m_manualEmail)
        return;
    m_manualEmail = text;
    Q_EMIT stateChanged();
}

bool CompletionEmailModel::canSend() const
{
    // Spaces alone do not count as a typed address.
    return !m_isSending && (existingEmail() || !m_manualEmail.trimmed().isEmpty());
}

void CompletionEmailModel::send()
{
    if (!canSend())
        return;
    // Raised before the save and the sending, so a second send() meanwhile stops at canSend().
    m_isSending = true;
    Q_EMIT stateChanged();
    if (!existingEmail()) {
        // Taken before the address is set, so that the restorer handed to save() holds the earlier
        // values.
        const RecordSnapshot before({&m_workOrder});
        m_workOrder.setCustomerEmail(m_manualEmail.trimmed());
        m_workOrder.markModified();
        if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts)) {
            m_isSending = false;
            Q_EMIT stateChanged();
            return;
        }
    }
    // The e-mail outlives the sheet: the toast shows whenever it ends, and
    // the sheet hears of it only while it is still there.
    WorkOrderEmailTasks::sendAndReport(m_email, EmailFunction::CompletionNotification, &m_workOrder, m_context,
                                       m_toasts, WorkOrderEmailTasks::kCompletionEmailTexts,
                                       [sheet = QPointer(this)] {
                                           if (sheet)
                                               sheet->finishSending();
                                       });
}

void CompletionEmailModel::finishSending()
{
    m_isSending = false;
    Q_EMIT stateChanged();
    Q_EMIT finished();
}

void CompletionEmailModel::skip()
{
    Q_EMIT finished();
}
