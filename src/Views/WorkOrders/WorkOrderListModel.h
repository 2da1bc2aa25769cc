#pragma once

#include "Models/WorkOrderStatus.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Views/WorkOrders/WorkOrderCsv.h"
#include "Views/WorkOrders/WorkOrderStatusChange.h"
#include "Views/WorkOrders/WorkOrderViewMode.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <array>
#include <optional>

struct ChangeSet;
class DashboardNavigation;
class ModelContext;
class QBProgressTag;
class QBWorkOrder;
class QBWorkOrderTemplate;

// The state and rules of the Work Orders screen: the live work orders
// (newest first), templates and tags, the search and filters, the table's
// selection (store identities, so it survives filtering), the bulk actions,
// single deletion, the dashboard hand-over and the screen's CSV steps. The
// sheets it asks for are fields the view watches.
class WorkOrderListModel : public QObject {
    Q_OBJECT

public:
    explicit WorkOrderListModel(ModelContext& context, EmailSender& email = EmailService::shared(),
                                WorkOrderCsv& csv = WorkOrderCsv::shared(),
                                ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }
    WorkOrderStatusChange& statusChange() { return m_statusChange; }
    WorkOrderCsv& csv() const { return m_csv; }

    const QList<QBWorkOrder*>& allWorkOrders() const { return m_allWorkOrders; }
    // Grows each time the records are read again, not when only the filters change.
    quint64 recordsRevision() const { return m_recordsRevision; }
    const QList<QBWorkOrderTemplate*>& templates() const { return m_templates; }
    // Live tags in the store's order, for the cards' chips.
    const QList<QBProgressTag*>& tags() const { return m_tags; }
    QList<QBProgressTag*> tagsOf(const QBWorkOrder& workOrder) const;

    // Computed once per change of the records or the filters.
    const QList<QBWorkOrder*>& filteredWorkOrders() const { return m_filtered; }
    QList<QBWorkOrder*> workOrders(WorkOrderStatus status) const;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    std::optional<WorkOrderStatus> statusFilter() const { return m_statusFilter; }
    void setStatusFilter(std::optional<WorkOrderStatus> status);
    QBWorkOrderTemplate* templateFilter() const { return m_templateFilter; }
    void setTemplateFilter(QBWorkOrderTemplate* source);
    WorkOrderViewMode viewMode() const { return m_viewMode; }
    void setViewMode(WorkOrderViewMode mode);
    // "No Work Orders", or "No <status> Orders" under a status filter.
    QString emptyTitle() const;

    // The table's selection.
    const QSet<PersistentIdentifier>& tableSelection() const { return m_selection; }
    void setTableSelection(const QSet<PersistentIdentifier>& selection);
    void clearSelection() { setTableSelection({}); }
    QList<QBWorkOrder*> bulkSelectedOrders() const;
    QString selectionCountText() const;

    // The bulk alerts count what the action will change: the selected rows shown.
    QString bulkStatusConfirmMessage(WorkOrderStatus status) const;
    QString bulkDeleteTitle() const;
    QString bulkDeleteMessage() const;
    // Both save once and then empty the selection; a failed save keeps it.
    bool bulkChangeWOStatus(WorkOrderStatus status);
    bool bulkDeleteWorkOrders();

    static QString deleteMessage(const QBWorkOrder* workOrder);
    bool deleteWorkOrder(QBWorkOrder& workOrder);

    // A work order opened on the dashboard becomes the selected one; each
    // request is taken once.
    void takeDashboardRequest(DashboardNavigation& navigation);

    // What the screen presents; each setter signals presentationChanged.
    QBWorkOrder* selectedWorkOrder() const { return m_selectedWorkOrder; }
    void setSelectedWorkOrder(QBWorkOrder* workOrder);
    QBWorkOrder* editingWorkOrder() const { return m_editingWorkOrder; }
    void setEditingWorkOrder(QBWorkOrder* workOrder);
    QBWorkOrder* printWorkOrder() const { return m_printWorkOrder; }
    void setPrintWorkOrder(QBWorkOrder* workOrder);
    QBWorkOrder* workOrderToDelete() const { return m_workOrderToDelete; }
    void setWorkOrderToDelete(QBWorkOrder* workOrder);
    QBWorkOrder* completionEmailWorkOrder() const { return m_completionEmailWorkOrder; }
    void setCompletionEmailWorkOrder(QBWorkOrder* workOrder);
    bool showingAddSheet() const { return m_showingAddSheet; }
    void setShowingAddSheet(bool showing);
    QBWorkOrderTemplate* addFromTemplate() const { return m_addFromTemplate; }
    void setAddFromTemplate(QBWorkOrderTemplate* source);

    // A status chosen in a context menu's "Change Status": no toast; a change
    // to completed asks for the completion e-mail sheet.
    void changeStatus(QBWorkOrder& workOrder, WorkOrderStatus status);
    // The badge menu in a table row: the same with the toast.
    void quickChangeStatus(QBWorkOrder& workOrder, WorkOrderStatus status);

    // CSV: "<name with blanks as underscores>_import_template.csv"; slashes and
    // control characters become underscores too.
    static QString sampleFileName(const QString& templateName);
    void exportSample(const QBWorkOrderTemplate& source);
    QBWorkOrderTemplate* importTemplate() const { return m_importTemplate; }
    void beginImport(QBWorkOrderTemplate* source);
    // The picker's answer: an error text, or the chosen file (empty: none).
    void handlePickerFailure(const QString& error);
    void handleCSVImport(const QString& filePath);
    std::optional<QString> importResultMessage() const { return m_importResultMessage; }
    void clearImportResult();
    static QString importedMessage(int count);

Q_SIGNALS:
    // The records or the filters changed: the filtered list is new.
    void listChanged();
    // The live templates changed (the picker and the template menus follow).
    void templatesChanged();
    void selectionChanged();
    void presentationChanged();
    void importFileRequested();
    void importResultChanged();

private:
    struct SearchTexts {
        QString title;
        QString displayId;
        // The number this machine gave, on a ticket printed before the
        // server numbered the work order.
        QString localDisplayId;
        QString customerName;
        QString description;
        QList<QUuid> tagIds;
    };

    void onObjectsChanged(const ChangeSet& changes);
    void reload();
    void refilter();
    bool matchesSearch(const SearchTexts& texts, const QString& query) const;

    ModelContext& m_context;
    WorkOrderCsv& m_csv;
    ToastManager& m_toasts;
    WorkOrderStatusChange m_statusChange;

    QList<QBWorkOrder*> m_allWorkOrders;
    QHash<const QBWorkOrder*, SearchTexts> m_searchTexts;
    QList<QBWorkOrderTemplate*> m_templates;
    QList<QBProgressTag*> m_tags;
    QHash<QUuid, QString> m_tagNames;
    QList<QBWorkOrder*> m_filtered;
    // The filtered list split by status, for the board's columns.
    std::array<QList<QBWorkOrder*>, 4> m_byStatus;
    quint64 m_recordsRevision = 0;

    QString m_searchText;
    std::optional<WorkOrderStatus> m_statusFilter;
    QBWorkOrderTemplate* m_templateFilter = nullptr;
    WorkOrderViewMode m_viewMode = WorkOrderViewMode::Kanban;
    QSet<PersistentIdentifier> m_selection;

    QBWorkOrder* m_selectedWorkOrder = nullptr;
    QBWorkOrder* m_editingWorkOrder = nullptr;
    QBWorkOrder* m_printWorkOrder = nullptr;
    QBWorkOrder* m_workOrderToDelete = nullptr;
    QBWorkOrder* m_completionEmailWorkOrder = nullptr;
    bool m_showingAddSheet = false;
    QBWorkOrderTemplate* m_addFromTemplate = nullptr;

    QBWorkOrderTemplate* m_importTemplate = nullptr;
    std::optional<QString> m_importResultMessage;
};
