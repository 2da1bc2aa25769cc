#include "Views/Customers/CustomerDetailModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <algorithm>

namespace {

std::optional<QString> presentAndFilled(const std::optional<QString>& value)
{
    return value && !value->isEmpty() ? value : std::nullopt;
}

}

CustomerDetailModel::CustomerDetailModel(QBCustomer& customer, ModelContext& context, ToastManager& toasts,
                                         QObject* parent)
    : QObject(parent), m_customer(customer), m_context(context), m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &CustomerDetailModel::onObjectsChanged);
}

void CustomerDetailModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBCustomer::entity()) || changes.touches(QBWorkOrder::entity()))
        Q_EMIT changed();
}

QString CustomerDetailModel::title() const
{
    return m_customer.fullName();
}

std::optional<QString> CustomerDetailModel::ordersBadge() const
{
    const int count = m_customer.workOrderCount();
    if (count < 1)
        return std::nullopt;
    return tr("%1 orders").arg(count);
}

QString CustomerDetailModel::contactText(const std::optional<QString>& value)
{
    return value.value_or(QStringLiteral("-"));
}

std::optional<QString> CustomerDetailModel::shownAddress() const
{
    return presentAndFilled(m_customer.address());
}

std::optional<QString> CustomerDetailModel::shownNotes() const
{
    return presentAndFilled(m_customer.notes());
}

QList<QBWorkOrder*> CustomerDetailModel::workOrders() const
{
    // A deleted work order stays linked until cloud sync removes it; listing
    // it would bring it back before the user's eyes.
    QList<QBWorkOrder*> live;
    for (QBWorkOrder* workOrder : m_customer.workOrders()) {
        if (workOrder->syncStatus() != SyncStatus::Deleted)
            live.append(workOrder);
    }
    std::stable_sort(live.begin(), live.end(), [](const QBWorkOrder* a, const QBWorkOrder* b) {
        return a->createdAt() > b->createdAt();
    });
    return live;
}

QString CustomerDetailModel::deleteMessage(const QString& fullName)
{
    return tr("Are you sure you want to delete \"%1\"?").arg(fullName);
}

bool CustomerDetailModel::deleteCustomer()
{
    const RecordSnapshot before({&m_customer});
    m_customer.markDeleted();
    return SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
}

bool CustomerDetailModel::isGone() const
{
    return m_customer.isDeleted() || m_customer.syncStatus() == SyncStatus::Deleted;
}
