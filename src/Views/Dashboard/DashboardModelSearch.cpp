#include "Views/Dashboard/DashboardModel.h"

#include "Models/QBBOM.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Dashboard/DashboardSearchIndex.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Navigation/DestinationSelection.h"

void DashboardModel::setGlobalSearchText(const QString& text)
{
    if (text == m_globalSearchText)
        return;
    m_globalSearchText = text;
    Q_EMIT globalSearchTextChanged();
    debouncedSearch();
}

void DashboardModel::debouncedSearch()
{
    m_searchTask.stop();
    if (!m_globalSearchText.isEmpty()) {
        setSearchPending(true);
        m_searchTask.start();
        return;
    }
    m_cachedSearchResults.clear();
    setSearchPending(false);
    Q_EMIT searchResultsChanged();
}

void DashboardModel::setSearchPending(bool pending)
{
    if (pending == m_isSearchPending)
        return;
    m_isSearchPending = pending;
    Q_EMIT searchPendingChanged();
}

void DashboardModel::computeSearchResults()
{
    QList<DashboardSearchResult> results;
    const QString query = m_globalSearchText.toLower();
    for (const PersistentIdentifier& id : m_searchIndex->matches(query, DashboardSearchResult::kLimit)) {
        if (const PersistentModel* record = m_context.object(id)) {
            if (auto result = DashboardSearchResult::of(*record))
                results.append(std::move(*result));
        }
    }
    m_cachedSearchResults = std::move(results);
    Q_EMIT searchResultsChanged();
}

void DashboardModel::chooseSearchResult(const DashboardSearchResult& result)
{
    if (!result.destination)
        return;
    // Every kind the search finds is synchronized; a soft-deleted record is as gone as a removed one.
    PersistentModel* record = m_context.object(result.record);
    if (!record || static_cast<const ChangeTrackedModel*>(record)->syncStatus() == SyncStatus::Deleted)
        return;
    const EntityDescriptor* entity = result.record.entity;
    if (entity == &QBInventoryItem::entity())
        m_navigation.setPendingInventoryItem(static_cast<QBInventoryItem*>(record));
    else if (entity == &QBWorkOrder::entity())
        m_navigation.setPendingWorkOrder(static_cast<QBWorkOrder*>(record));
    else if (entity == &QBCustomer::entity())
        m_navigation.setPendingCustomer(static_cast<QBCustomer*>(record));
    else if (entity == &QBBOM::entity())
        m_navigation.setPendingBOM(static_cast<QBBOM*>(record));
    else if (entity == &QBProductionOrder::entity())
        m_navigation.setPendingProductionOrder(static_cast<QBProductionOrder*>(record));
    setGlobalSearchText(QString());
    // Last: the router replaces the dashboard, and this model with it.
    m_selectedDestination.setDestination(result.destination);
}
