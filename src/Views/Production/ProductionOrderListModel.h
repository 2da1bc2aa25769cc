#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

struct ChangeSet;
class DashboardNavigation;
class ModelContext;
class QBProductionOrder;
class QBProgressTag;
class ToastManager;

// The state and rules of one production-order list: the active orders or
// the closed ones (history), newest first, the search and status filter,
// the tags that colour the cards, which sheet or alert is asked for, the
// soft deletion, and the dashboard's hand-over of an order to open.
class ProductionOrderListModel : public QObject {
    Q_OBJECT

public:
    // A status option of the filter: its text and the status it keeps (none: all).
    struct StatusOption {
        QString title;
        std::optional<QString> status;
        QBProgressTag* tag = nullptr;
    };

    ProductionOrderListModel(ModelContext& context, bool showHistory, ToastManager& toasts,
                             QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }
    bool showHistory() const { return m_showHistory; }

    // "Completed" and "Canceled", exactly so, close an order.
    static bool isClosedStatus(const QString& status);

    const QList<QBProductionOrder*>& allOrders() const { return m_allOrders; }
    const QList<QBProgressTag*>& progressTags() const { return m_progressTags; }
    const QList<QBProductionOrder*>& filteredOrders() const { return m_filtered; }
    QList<StatusOption> statusOptions() const;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    std::optional<QString> statusFilter() const { return m_statusFilter; }
    void setStatusFilter(const std::optional<QString>& status);

    bool showingCreateForm() const { return m_showingCreateForm; }
    void setShowingCreateForm(bool showing);
    QBProductionOrder* editingOrder() const { return m_editingOrder; }
    void setEditingOrder(QBProductionOrder* order);
    bool showingTagManager() const { return m_showingTagManager; }
    void setShowingTagManager(bool showing);
    QBProductionOrder* orderToDelete() const { return m_orderToDelete; }
    void setOrderToDelete(QBProductionOrder* order);

    static QString deleteMessage(const QBProductionOrder* order);
    // Soft-deletes the order; its lines and customer stay as they are.
    bool deleteOrder(QBProductionOrder& order);

    // The order the dashboard asked for opens in its edit form; each request is taken once.
    void takeDashboardRequest(DashboardNavigation& navigation);

Q_SIGNALS:
    void listChanged();
    void tagsChanged();
    void presentationChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void reload();
    void readTags();
    void refilter();

    ModelContext& m_context;
    bool m_showHistory;
    ToastManager& m_toasts;
    QList<QBProductionOrder*> m_allOrders;
    // Each order's number, customer text and notes, lower-cased once per change of the records.
    QHash<const QBProductionOrder*, QStringList> m_searchTexts;
    QList<QBProgressTag*> m_progressTags;
    QList<QBProductionOrder*> m_filtered;
    QString m_searchText;
    std::optional<QString> m_statusFilter;
    bool m_showingCreateForm = false;
    QBProductionOrder* m_editingOrder = nullptr;
    bool m_showingTagManager = false;
    QBProductionOrder* m_orderToDelete = nullptr;
};
