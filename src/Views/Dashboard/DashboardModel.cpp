#include "Views/Dashboard/DashboardModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Email/EmailService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Theme/AppTheme.h"
#include "Views/Dashboard/DashboardSearchIndex.h"
#include "Views/Dashboard/DashboardSettings.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/WorkOrderEmailTasks.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

DynamicColor dashboardFixedColor(const QColor& color)
{
    return DynamicColor(color, color);
}

// Only an insert, a removal for good or a change of sync state (a soft
// deletion) moves a record in or out of a live list.
bool liveCountMayChange(const ChangeSet& changes, const EntityDescriptor& entity)
{
    const auto sameType = [&](const PersistentIdentifier& id) { return id.entity == &entity; };
    if (std::any_of(changes.inserted.cbegin(), changes.inserted.cend(), sameType)
        || std::any_of(changes.removed.cbegin(), changes.removed.cend(), sameType))
        return true;
    const QString syncStatus = entity.field(entity.syncStatusField()).name;
    for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it) {
        if (it.key().entity == &entity && it.value().contains(syncStatus))
            return true;
    }
    return false;
}

template <typename T>
int dashboardLiveCount(ModelContext& context)
{
    FetchDescriptor<T> live;
    live.liveOnly = true;
    const auto counted = context.fetchCount(live);
    if (!counted) {
        qCWarning(lcDashboard) << "Could not count" << T::entity().name() << ":" << counted.error().message;
        return 0;
    }
    return counted.value();
}

}

DashboardModel::DashboardModel(ModelContext& context, DestinationSelection& selectedDestination,
                               DashboardServices services, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_selectedDestination(selectedDestination)
    , m_sync(services.sync ? *services.sync : SyncManager::shared())
    , m_email(services.email ? *services.email : EmailService::shared())
    , m_toasts(services.toasts ? *services.toasts : ToastManager::shared())
    , m_navigation(services.navigation ? *services.navigation : DashboardNavigation::shared())
    , m_searchIndex(new DashboardSearchIndex(context, this))
{
    m_searchTask.setSingleShot(true);
    // A coarse timer may fire 5 % early: the quiet period is a promise.
    m_searchTask.setTimerType(Qt::PreciseTimer);
    m_searchTask.setInterval(kSearchDelay);
    connect(&m_searchTask, &QTimer::timeout, this, [this] {
        computeSearchResults();
        setSearchPending(false);
    });
    readProgressTags();
    readRecentWorkOrders();
    recomputeStats();
    connect(&m_context, &ModelContext::objectsDidChange, this, &DashboardModel::onObjectsChanged);
    connect(&m_sync, &SyncManager::isSyncingChanged, this, [this](bool syncing) {
        if (!syncing)
            recomputeStats();
    });
}

void DashboardModel::recomputeStats()
{
    recount();
    computeFigures();
}

void DashboardModel::computeFigures()
{
    m_figures = DashboardFigures::compute(m_context);
    Q_EMIT statsChanged();
}

bool DashboardModel::recount()
{
    const std::array<int, 3> counts{dashboardLiveCount<QBInventoryItem>(m_context),
                                    dashboardLiveCount<QBWorkOrder>(m_context),
                                    dashboardLiveCount<QBProductionOrder>(m_context)};
    const bool changed = counts != m_counts;
    m_counts = counts;
    return changed;
}

void DashboardModel::onObjectsChanged(const ChangeSet& changes)
{
    const bool countsMayChange = liveCountMayChange(changes, QBInventoryItem::entity())
        || liveCountMayChange(changes, QBWorkOrder::entity())
        || liveCountMayChange(changes, QBProductionOrder::entity());
    if (countsMayChange && recount())
        computeFigures();
    if (changes.touches(QBProgressTag::entity()))
        readProgressTags();
    if (changes.touches(QBWorkOrder::entity()) || changes.touches(QBCustomer::entity()))
        readRecentWorkOrders();
    Q_EMIT shownRecordsChanged();
}

void DashboardModel::readRecentWorkOrders()
{
    auto newest = FetchDescriptor<QBWorkOrder>();
    newest.sortFields = {SortField::descendingBy(QBWorkOrder::CreatedAt)};
    newest.limit = kRecentWorkOrders;
    const auto found = m_context.fetchLive(newest);
    if (!found)
        qCWarning(lcDashboard) << "Could not read the latest work orders:" << found.error().message;
    m_recentWorkOrders = found ? found.value() : QList<QBWorkOrder*>();
    Q_EMIT recentWorkOrdersChanged();
}

void DashboardModel::readProgressTags()
{
    m_progressTags = LiveQuery::read<QBProgressTag>(m_context, {SortField::ascendingBy(QBProgressTag::Name)});
    Q_EMIT progressTagsChanged();
}

QList<DashboardModel::StatCard> DashboardModel::statCards() const
{
    const DynamicColor primary = AppTheme::textPrimary();
    const DynamicColor accent = dashboardFixedColor(AppTheme::accent());
    const QString value = LocaleFormatter::shared().currency(m_figures.inventoryValue, u"USD");
    const bool low = m_figures.lowStockCount >= 1;
    const bool active = m_figures.activeOrderCount >= 1;
    const auto title = [](const char* text) { return QCoreApplication::translate("DashboardView", text); };
    return {
        {title(QT_TRANSLATE_NOOP("DashboardView", "Total Items")), QString::number(totalItems()),
         QStringLiteral("shippingbox.fill"), primary, accent},
        {title(QT_TRANSLATE_NOOP("DashboardView", "Inventory Value")), value.isEmpty() ? QStringLiteral("$0.00") : value,
         QStringLiteral("dollarsign.circle.fill"), primary, accent},
        {title(QT_TRANSLATE_NOOP("DashboardView", "Low Stock")), QString::number(m_figures.lowStockCount),
         QStringLiteral("exclamationmark.triangle.fill"), low ? dashboardFixedColor(AppTheme::danger()) : primary,
         low ? dashboardFixedColor(AppTheme::danger()) : accent},
        {title(QT_TRANSLATE_NOOP("DashboardView", "Active Orders")), QString::number(m_figures.activeOrderCount),
         QStringLiteral("wrench.and.screwdriver.fill"), active ? dashboardFixedColor(AppTheme::info()) : primary,
         active ? dashboardFixedColor(AppTheme::info()) : accent},
    };
}

QBInventoryItem* DashboardModel::reorderAlertItem(qsizetype index) const
{
    return m_context.object<QBInventoryItem>(m_figures.reorderAlertItemIds.at(index));
}

bool DashboardModel::comfortableView() const
{
    return DashboardSettings::comfortableView().value();
}

void DashboardModel::toggleComfortableView()
{
    DashboardSettings::comfortableView().setValue(!comfortableView());
    Q_EMIT densityChanged();
}

bool DashboardModel::reorderExpanded() const
{
    return DashboardSettings::reorderExpanded().value();
}

void DashboardModel::toggleReorderExpanded()
{
    DashboardSettings::reorderExpanded().setValue(!reorderExpanded());
    Q_EMIT expansionChanged();
}

bool DashboardModel::productionExpanded() const
{
    return DashboardSettings::productionExpanded().value();
}

void DashboardModel::toggleProductionExpanded()
{
    DashboardSettings::productionExpanded().setValue(!productionExpanded());
    Q_EMIT expansionChanged();
}

bool DashboardModel::workOrdersExpanded() const
{
    return DashboardSettings::workOrdersExpanded().value();
}

void DashboardModel::toggleWorkOrdersExpanded()
{
    DashboardSettings::workOrdersExpanded().setValue(!workOrdersExpanded());
    Q_EMIT expansionChanged();
}

void DashboardModel::openProductionOrder(QBProductionOrder& order)
{
    m_navigation.setPendingProductionOrder(&order);
    m_selectedDestination.setDestination(SidebarDestination::Production);
}

void DashboardModel::openWorkOrder(QBWorkOrder& workOrder)
{
    m_navigation.setPendingWorkOrder(&workOrder);
    m_selectedDestination.setDestination(SidebarDestination::WorkOrders);
}

void DashboardModel::emailWorkOrder(QBWorkOrder& workOrder)
{
    const PersistentIdentifier id = workOrder.persistentModelID();
    if (m_sendingEmails.contains(id))
        return;
    m_sendingEmails.insert(id);
    Q_EMIT emailStateChanged();
    // The e-mail runs to its end after the dashboard is gone: it holds the
    // work order's identity and the dashboard only weakly.
    WorkOrderEmailTasks::sendAndReport(m_email, EmailFunction::WorkOrderEmail, &workOrder, m_context, m_toasts,
                                       WorkOrderEmailTasks::kFailureOnlyTexts,
                                       [dashboard = QPointer<DashboardModel>(this), id] {
                                           if (dashboard)
                                               dashboard->finishSendingEmail(id);
                                       });
}

bool DashboardModel::isSendingEmail(const QBWorkOrder& workOrder) const
{
    return m_sendingEmails.contains(workOrder.persistentModelID());
}

void DashboardModel::finishSendingEmail(const PersistentIdentifier& workOrder)
{
    if (m_sendingEmails.remove(workOrder))
        Q_EMIT emailStateChanged();
}
