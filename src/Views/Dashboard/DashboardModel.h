#pragma once

#include "Platform/Store/PersistentIdentifier.h"
#include "Theme/DynamicColor.h"
#include "Views/Dashboard/DashboardFigures.h"
#include "Views/Dashboard/DashboardSearchResult.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <array>
#include <chrono>

struct ChangeSet;
class DashboardNavigation;
class DashboardSearchIndex;
class DestinationSelection;
class EmailSender;
class ModelContext;
class QBInventoryItem;
class QBProgressTag;
class QBWorkOrder;
class SyncManager;
class ToastManager;

// What the dashboard works with; null means the process's shared one.
struct DashboardServices {
    SyncManager* sync = nullptr;
    EmailSender* email = nullptr;
    ToastManager* toasts = nullptr;
    DashboardNavigation* navigation = nullptr;
};

// The dashboard's state and actions, without widgets. The figures that take
// a pass over the store are computed by recomputeStats() only: when the
// screen is made, when the number of live items, work orders or production
// orders changes, and when a sync run ends. Between those moments an edited
// quantity or status leaves them as they were, while the rows shown follow
// their records (shownRecordsChanged) and the five newest work orders are
// read again on every change to work orders or customers.
class DashboardModel : public QObject {
    Q_OBJECT

public:
    struct StatCard {
        QString title;
        QString value;
        QString icon;
        DynamicColor valueColor;
        DynamicColor iconColor;
    };
    static constexpr int kRecentWorkOrders = 5;

    DashboardModel(ModelContext& context, DestinationSelection& selectedDestination, DashboardServices services = {},
                   QObject* parent = nullptr);

    void recomputeStats();
    const DashboardFigures& figures() const { return m_figures; }
    int totalItems() const { return m_counts[0]; }
    // "Total Items", "Inventory Value", "Low Stock" and "Active Orders".
    QList<StatCard> statCards() const;

    qsizetype reorderAlertCount() const { return m_figures.reorderAlertItemIds.size(); }
    // Null when the item has been removed since the figures were computed.
    QBInventoryItem* reorderAlertItem(qsizetype index) const;
    const QList<QBProgressTag*>& progressTags() const { return m_progressTags; }
    const QList<QBWorkOrder*>& recentWorkOrders() const { return m_recentWorkOrders; }

    bool comfortableView() const;
    void toggleComfortableView();
    bool reorderExpanded() const;
    void toggleReorderExpanded();
    bool productionExpanded() const;
    void toggleProductionExpanded();
    bool workOrdersExpanded() const;
    void toggleWorkOrdersExpanded();

    // Leaves the order with its area's list, then switches to that area.
    void openProductionOrder(QBProductionOrder& order);
    void openWorkOrder(QBWorkOrder& workOrder);
    // Sends the work-order e-mail in the background; only a failure shows,
    // as a toast. While it runs the work order's e-mail cannot be sent again.
    void emailWorkOrder(QBWorkOrder& workOrder);
    bool isSendingEmail(const QBWorkOrder& workOrder) const;
    void finishSendingEmail(const PersistentIdentifier& workOrder);

    // The search: a text left unchanged for the quiet period is looked up;
    // an empty one clears the results at once. Earlier results stay shown
    // while a newer search waits.
    static constexpr std::chrono::milliseconds kSearchDelay{300};
    const QString& globalSearchText() const { return m_globalSearchText; }
    void setGlobalSearchText(const QString& text);
    bool isSearchPending() const { return m_isSearchPending; }
    const QList<DashboardSearchResult>& searchResults() const { return m_cachedSearchResults; }
    void setSearchDelay(std::chrono::milliseconds delay) { m_searchTask.setInterval(delay); }
    // Matches the text now, kinds in order, at most DashboardSearchResult::kLimit rows.
    void computeSearchResults();
    // Leaves the record with its area's list, empties the field and
    // switches to the area; a record gone since the search opens nothing.
    void chooseSearchResult(const DashboardSearchResult& result);
    DashboardSearchIndex& searchIndex() const { return *m_searchIndex; }

Q_SIGNALS:
    void statsChanged();
    void recentWorkOrdersChanged();
    void progressTagsChanged();
    // An item, order, line or customer changed: rows shown read them again.
    void shownRecordsChanged();
    void densityChanged();
    void expansionChanged();
    void emailStateChanged();
    void globalSearchTextChanged();
    void searchResultsChanged();
    void searchPendingChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    // Whether any of the three numbers differs from the last count.
    bool recount();
    void computeFigures();
    void readRecentWorkOrders();
    void readProgressTags();
    void debouncedSearch();
    void setSearchPending(bool pending);

    ModelContext& m_context;
    DestinationSelection& m_selectedDestination;
    SyncManager& m_sync;
    EmailSender& m_email;
    ToastManager& m_toasts;
    DashboardNavigation& m_navigation;
    DashboardFigures m_figures;
    // Live items, work orders and production orders, as last counted.
    std::array<int, 3> m_counts{0, 0, 0};
    QList<QBProgressTag*> m_progressTags;
    QList<QBWorkOrder*> m_recentWorkOrders;
    QSet<PersistentIdentifier> m_sendingEmails;
    DashboardSearchIndex* m_searchIndex;
    QString m_globalSearchText;
    bool m_isSearchPending = false;
    // Dropped with the model, so leaving the dashboard runs no search.
    QTimer m_searchTask;
    QList<DashboardSearchResult> m_cachedSearchResults;
};
