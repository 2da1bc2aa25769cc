#include "Views/Production/ProductionOrderListModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/ChangedValue.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/Shared/ToastManager.h"

namespace {

const QString kCompleted = QStringLiteral("Completed");
const QString kCanceled = QStringLiteral("Canceled");

}

ProductionOrderListModel::ProductionOrderListModel(ModelContext& context, bool showHistory, ToastManager& toasts,
                                                   QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_showHistory(showHistory)
    , m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ProductionOrderListModel::onObjectsChanged);
    readTags();
    reload();
}

bool ProductionOrderListModel::isClosedStatus(const QString& status)
{
    return status == kCompleted || status == kCanceled;
}

void ProductionOrderListModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBProgressTag::entity())) {
        readTags();
        Q_EMIT tagsChanged();
    }
    // Lines and customers change what a card or the search shows of an order.
    if (changes.touches(QBProductionOrder::entity()) || changes.touches(QBProductionOrderItem::entity())
        || changes.touches(QBCustomer::entity())) {
        reload();
    }
}

void ProductionOrderListModel::readTags()
{
    m_progressTags = LiveQuery::read<QBProgressTag>(m_context, {SortField::ascendingBy(QBProgressTag::Name)});
}

void ProductionOrderListModel::reload()
{
    m_allOrders = LiveQuery::read<QBProductionOrder>(m_context,
                                                     {SortField::descendingBy(QBProductionOrder::DateSubmitted)});
    m_context.prefetchLinks(m_allOrders, QBProductionOrder::Customer);
    m_searchTexts.clear();
    m_searchTexts.reserve(m_allOrders.size());
    for (const QBProductionOrder* order : std::as_const(m_allOrders)) {
        m_searchTexts.insert(order, {order->orderNumber().toLower(), order->displayCustomer().toLower(),
                                     order->notes().value_or(QString()).toLower()});
    }
    // An order that left the list cannot stay open for editing or deletion.
    const QSet<const QBProductionOrder*> live(m_allOrders.cbegin(), m_allOrders.cend());
    bool presentation = false;
    for (QBProductionOrder** held : {&m_editingOrder, &m_orderToDelete}) {
        if (*held && !live.contains(*held)) {
            *held = nullptr;
            presentation = true;
        }
    }
    refilter();
    if (presentation)
        Q_EMIT presentationChanged();
}

void ProductionOrderListModel::refilter()
{
    m_filtered.clear();
    // Not trimmed: blanks search for blanks.
    const QString query = m_searchText.toLower();
    const bool byStatus = m_statusFilter && !m_statusFilter->isEmpty();
    for (QBProductionOrder* order : std::as_const(m_allOrders)) {
        const QString status = order->statusRaw();
        if (isClosedStatus(status) != m_showHistory)
            continue;
        if (byStatus && status != *m_statusFilter)
            continue;
        if (!query.isEmpty()) {
            const QStringList& texts = m_searchTexts[order];
            if (std::none_of(texts.cbegin(), texts.cend(), [&](const QString& text) { return text.contains(query); }))
                continue;
        }
        m_filtered.append(order);
    }
    Q_EMIT listChanged();
}

QList<ProductionOrderListModel::StatusOption> ProductionOrderListModel::statusOptions() const
{
    if (m_showHistory)
        return {{tr("All"), std::nullopt}, {tr("Completed"), kCompleted}, {tr("Canceled"), kCanceled}};
    QList<StatusOption> options{{tr("All Statuses"), std::nullopt}};
    for (QBProgressTag* tag : m_progressTags) {
        if (!isClosedStatus(tag->name()))
            options.append({tag->name(), tag->name(), tag});
    }
    return options;
}

void ProductionOrderListModel::setSearchText(const QString& text)
{
    if (assignIfChanged(m_searchText, text))
        refilter();
}

void ProductionOrderListModel::setStatusFilter(const std::optional<QString>& status)
{
    if (assignIfChanged(m_statusFilter, status))
        refilter();
}

void ProductionOrderListModel::setShowingCreateForm(bool showing)
{
    if (assignIfChanged(m_showingCreateForm, showing))
        Q_EMIT presentationChanged();
}

void ProductionOrderListModel::setEditingOrder(QBProductionOrder* order)
{
    if (assignIfChanged(m_editingOrder, order))
        Q_EMIT presentationChanged();
}

void ProductionOrderListModel::setShowingTagManager(bool showing)
{
    if (assignIfChanged(m_showingTagManager, showing))
        Q_EMIT presentationChanged();
}

void ProductionOrderListModel::setOrderToDelete(QBProductionOrder* order)
{
    if (assignIfChanged(m_orderToDelete, order))
        Q_EMIT presentationChanged();
}

QString ProductionOrderListModel::deleteMessage(const QBProductionOrder* order)
{
    return tr("Are you sure you want to delete order \"%1\"?").arg(order ? order->orderNumber() : QString());
}

bool ProductionOrderListModel::deleteOrder(QBProductionOrder& order)
{
    const RecordSnapshot before({&order});
    order.markDeleted();
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return false;
    // Off the list at once, not on the context's next announcement.
    reload();
    m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Order deleted")),
                  QStringLiteral("checkmark.circle.fill"), ToastStyle::Info);
    return true;
}

void ProductionOrderListModel::takeDashboardRequest(DashboardNavigation& navigation)
{
    if (QBProductionOrder* requested = navigation.takePendingProductionOrder())
        setEditingOrder(requested);
}
