#include "Views/WorkOrders/WorkOrderDetailModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/OptionalText.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/WorkOrders/WorkOrderEmailTasks.h"

#include <QPointer>

#include <algorithm>

namespace {

using OptionalText::orDash;

constexpr const char* kIcon = "checkmark.circle.fill";

QString dayOrDash(const std::optional<QDateTime>& when)
{
    return when ? LocaleFormatter::shared().abbreviatedDate(*when) : QStringLiteral("-");
}

}

WorkOrderDetailModel::WorkOrderDetailModel(QBWorkOrder& workOrder, ModelContext& context, EmailSender& email,
                                           ToastManager& toasts, QObject* parent)
    : QObject(parent), m_workOrder(workOrder), m_context(context), m_email(email), m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &WorkOrderDetailModel::onObjectsChanged);
}

void WorkOrderDetailModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBWorkOrder::entity()) || changes.touches(QBCustomer::entity()))
        Q_EMIT changed();
}

std::optional<WorkOrderDetailModel::CustomerCard> WorkOrderDetailModel::customerCard() const
{
    const QBCustomer* customer = m_workOrder.customer();
    if (!m_workOrder.customerName() && !customer)
        return std::nullopt;
    // Only an absent value falls back to the customer; the e-mail never does.
    const auto orCustomer = [customer](const std::optional<QString>& own,
                                       std::optional<QString> (QBCustomer::*linked)() const) {
        return own ? own : (customer ? (customer->*linked)() : std::nullopt);
    };
    const std::optional<QString> address = orCustomer(m_workOrder.customerAddress(), &QBCustomer::address);
    return CustomerCard{orDash(m_workOrder.customerName()), orDash(m_workOrder.customerEmail()),
                        orDash(orCustomer(m_workOrder.customerPhone(), &QBCustomer::phone)),
                        orDash(orCustomer(m_workOrder.customerCompany(), &QBCustomer::company)),
                        address && !address->isEmpty() ? address : std::nullopt};
}

QString WorkOrderDetailModel::createdText() const
{
    return LocaleFormatter::shared().abbreviatedDateShortTime(m_workOrder.createdAt());
}

QString WorkOrderDetailModel::dueText() const
{
    return dayOrDash(m_workOrder.dueDate());
}

bool WorkOrderDetailModel::dueHighlighted() const
{
    return m_workOrder.isOverdue();
}

QString WorkOrderDetailModel::requestedText() const
{
    return dayOrDash(m_workOrder.dateRequested());
}

std::optional<QString> WorkOrderDetailModel::emailSentText() const
{
    const auto sent = m_workOrder.emailSentAt();
    if (!sent)
        return std::nullopt;
    return tr("Email sent %1").arg(LocaleFormatter::shared().abbreviatedDateShortTime(*sent));
}

QList<QPair<QString, QString>> WorkOrderDetailModel::customFieldRows() const
{
    // QMap keeps its keys in code-point order already.
    const QMap<QString, QString> values = m_workOrder.customFieldValues();
    QList<QPair<QString, QString>> rows;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        rows.append({it.key(), it.value()});
    return rows;
}

QString WorkOrderDetailModel::deleteMessage(const QString& title)
{
    return tr("Are you sure you want to delete \"%1\"?").arg(title);
}

bool WorkOrderDetailModel::canEmail() const
{
    return EmailService::canEmail(m_workOrder);
}

void WorkOrderDetailModel::sendEmail()
{
    if (m_isSendingEmail)
        return;
    m_isSendingEmail = true;
    Q_EMIT changed();
    // The e-mail outlives the page: the toast shows whenever it ends, and the
    // page hears of it only while it is still open.
    WorkOrderEmailTasks::sendAndReport(m_email, EmailFunction::WorkOrderEmail, &m_workOrder, m_context, m_toasts,
                                       WorkOrderEmailTasks::kWorkOrderEmailTexts,
                                       [page = QPointer(this)] {
                                           if (page)
                                               page->finishSendingEmail();
                                       });
}

void WorkOrderDetailModel::finishSendingEmail()
{
    m_isSendingEmail = false;
    Q_EMIT changed();
}

bool WorkOrderDetailModel::saveSignature(const QByteArray& png)
{
    if (png.isEmpty())
        return false;
    const RecordSnapshot before({&m_workOrder});
    m_workOrder.setSignatureData(png);
    m_workOrder.markModified();
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return false;
    m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Signature saved")), QString::fromLatin1(kIcon),
                  ToastStyle::Success);
    Q_EMIT changed();
    return true;
}

bool WorkOrderDetailModel::deleteWorkOrder()
{
    const RecordSnapshot before({&m_workOrder});
    m_workOrder.markDeleted();
    return SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
}
