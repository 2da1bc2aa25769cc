/*
 * Holds the data behind a list of work orders and decides which of them are shown. reload() reads
 * work orders, templates and tags from the context, prepares the lower-cased search texts and
 * drops held pointers to records that are gone. It ends in refilter(), which fills m_filtered and
 * m_byStatus; the filter and search setters go straight to that step. Bulk actions work on
 * m_filtered crossed with m_selection, and deletions and bulk changes are saved with a snapshot
 * taken beforehand. A later change of one of the three entities in the context starts reload()
 * again.
 */
#include "Views/WorkOrders/WorkOrderListModel.h"

#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Services/CSV/CSVImportNotes.h"
#include "Services/CSV/CSVService.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/ChangedValue.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

WorkOrderListModel::WorkOrderListModel(ModelContext& context, EmailSender& email, WorkOrderCsv& csv,
                                       ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_csv(csv), m_toasts(toasts), m_statusChange(context, email, toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &WorkOrderListModel::onObjectsChanged);
    // Nobody can be connected to this object yet, so the signals of this first read reach no one.
    // Whoever creates the model has to draw the first state itself.
    reload();
}

// Rows depend on more than work orders: the template filter and menus use templates, and the
// search uses tag names. A change to any of the three therefore reads everything again.
void WorkOrderListModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBWorkOrder::entity()) || changes.touches(QBWorkOrderTemplate::entity())
        || changes.touches(QBProgressTag::entity())) {
        reload();
    }
}

namespace {

// A failed read shows an empty screen; the next change reads again.
}

// The order of steps matters: lists first, then the search texts built from them, then the held
// pointers checked against them, and signals last. Search text, status filter and view mode
// survive a reload; the template filter survives only if its template is still live.
void WorkOrderListModel::reload()
{
    FetchDescriptor<QBWorkOrder> newestFirst;
    newestFirst.sortFields = {SortField::descendingBy(QBWorkOrder::CreatedAt)};
    m_allWorkOrders = m_context.fetchLive(newestFirst).valueOr({});
    FetchDescriptor<QBWorkOrderTemplate> byName;
    byName.sortFields = {SortField::ascendingBy(QBWorkOrderTemplate::Name)};
    m_templates = m_context.fetchLive(byName).valueOr({});
    m_tags = m_context.fetchLive(FetchDescriptor<QBProgressTag>{}).valueOr({});

    // Lower-cased once per change of the records, not per keystroke.
    m_searchTexts.clear();
    m_searchTexts.reserve(m_allWorkOrders.size());
    for (const QBWorkOrder* workOrder : std::as_const(m_allWorkOrders)) {
        // The key is the record's address, so this table has to be rebuilt together with
        // m_allWorkOrders; refilter() treats a work order without an entry as no match. Missing
        // optional fields become empty strings, which cannot contain a non-empty query.
        m_searchTexts.insert(workOrder, {workOrder->title().toLower(), workOrder->displayId().toLower(),
                                         workOrder->localDisplayId().value_or(QString()).toLower(),
                                         workOrder->customerName().value_or(QString()).toLower(),
                                         workOrder->workOrderDescription().value_or(QString()).toLower(),
                                         workOrder->tagIds()});
    }
    // Two tags may share an id; the first in the store's order names it.
    m_tagNames.clear();
    for (const QBProgressTag* tag : std::as_const(m_tags))
        m_tagNames.insert(tag->tagId(), tag->name().toLower());

    // Records that left the live list cannot stay presented or filtered on.
    const QSet<const QBWorkOrder*> live(m_allWorkOrders.cbegin(), m_allWorkOrders.cend());
    // Only addresses are compared; the records behind the held pointers are not read, as they may
    // be gone. No presentationChanged is sent for a pointer set to null. The listChanged at the
    // end of refilter() makes the view compare its sheets with these fields again.
    for (QBWorkOrder** held : {&m_selectedWorkOrder, &m_editingWorkOrder, &m_printWorkOrder, &m_workOrderToDelete,
                               &m_completionEmailWorkOrder}) {
        if (*held && !live.contains(*held))
            *held = nullptr;
    }
    // This has to come before refilter(), which reads the identity of the template that
    // m_templateFilter points to. Once the filter is null, work orders of all templates pass
    // again.
    for (QBWorkOrderTemplate** held : {&m_templateFilter, &m_addFromTemplate, &m_importTemplate}) {
        if (*held && !m_templates.contains(*held))
            *held = nullptr;
    }
    // Raised before the signals, so a listener that compares revisions already sees the new
    // number.
    ++m_recordsRevision;
    // At this point m_filtered and m_byStatus still hold the pointers of the previous read. A slot
    // for this signal may use the templates and the template filter, but must not follow the
    // filtered lists.
    Q_EMIT templatesChanged();
    refilter();
}

// A work order has to pass the status, template and search tests together, and an unset filter
// lets it through. Appending in the order of m_allWorkOrders keeps the full list and each status
// list newest first. m_selection is not touched, so a row hidden by a filter is still selected
// when it comes back.
void WorkOrderListModel::refilter()
{
    m_filtered.clear();
    for (QList<QBWorkOrder*>& column : m_byStatus)
        column.clear();
    // Not trimmed: blanks search for blanks.
    const QString query = m_searchText.toLower();
    const PersistentIdentifier templateId =
        m_templateFilter ? m_templateFilter->persistentModelID() : PersistentIdentifier{};
    for (QBWorkOrder* workOrder : std::as_const(m_allWorkOrders)) {
        const WorkOrderStatus status = workOrder->status();
        if (m_statusFilter && status != *m_statusFilter)
            continue;
        if (m_templateFilter) {
            // A work order without a template never passes a template filter. Templates are
            // matched by stored identity, not by address.
            const QBWorkOrderTemplate* source = workOrder->workOrderTemplate();
            if (!source || source->persistentModelID() != templateId)
                continue;
        }
        if (!query.isEmpty()) {
            const auto texts = m_searchTexts.constFind(workOrder);
            if (texts == m_searchTexts.cend() || !matchesSearch(*texts, query))
                continue;
        }
        m_filtered.append(workOrder);
        // The status value is the array index, so the values of WorkOrderStatus have to stay
        // within 0 to 3. A fifth status needs a larger m_byStatus; workOrders() indexes the same
        // way and checks nothing.
        m_byStatus[size_t(status)].append(workOrder);
    }
    Q_EMIT listChanged();
}

// Both sides have to be lower-cased already: reload() does it for the texts, refilter() for the
// query. The query is looked for in one piece within one field, so "pump oil" does not find the
// title "oil pump".
bool WorkOrderListModel::matchesSearch(const SearchTexts& texts, const QString& query) const
{
    if (texts.title.contains(query) || texts.displayId.contains(query) || texts.localDisplayId.contains(query)
        || texts.customerName.contains(query)
        || texts.description.contains(query)) {
        return true;
    }
    // An id whose tag is no longer live has no entry in m_tagNames and simply does not match.
    return std::any_of(texts.tagIds.cbegin(), texts.tagIds.cend(), [&](const QUuid& id) {
        const auto name = m_tagNames.constFind(id);
        return name != m_tagNames.cend() && name->contains(query);
    });
}

// Walks the live tags, not the ids, so the result has the order of m_tags. With live tags A, B, C
// and the ids C, A, A, X the result is A, C: the repeated id counts once and the unknown X is
// dropped.
QList<QBProgressTag*> WorkOrderListModel::tagsOf(const QBWorkOrder& workOrder) const
{
    const QList<QUuid> ids = workOrder.tagIds();
    if (ids.isEmpty())
        return {};
    const QSet<QUuid> wanted(ids.cbegin(), ids.cend());
    QList<QBProgressTag*> tags;
    for (QBProgressTag* tag : m_tags) {
        if (wanted.contains(tag->tagId()))
            tags.append(tag);
    }
    return tags;
}

QList<QBWorkOrder*> WorkOrderListModel::workOrders(WorkOrderStatus status) const
{
    return m_byStatus[size_t(status)];
}

void WorkOrderListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    refilter();
}

void WorkOrderListModel::setStatusFilter(std::optional<WorkOrderStatus> status)
{
    if (status == m_statusFilter)
        return;
    m_statusFilter = status;
    refilter();
}

void WorkOrderListModel::setTemplateFilter(QBWorkOrderTemplate* source)
{
    if (source == m_templateFilter)
        return;
    m_templateFilter = source;
    refilter();
}

void WorkOrderListModel::setViewMode(WorkOrderViewMode mode)
{
    if (mode == m_viewMode)
        return;
    m_viewMode = mode;
    // The filtered records stay the same, so refilter() is not needed, but the view picks its page
    // and refreshes the board on listChanged.
    Q_EMIT listChanged();
}

QString WorkOrderListModel::emptyTitle() const
{
    if (!m_statusFilter)
        return tr("No Work Orders");
    return tr("No %1 Orders").arg(WorkOrderStatuses::displayName(*m_statusFilter));
}

void WorkOrderListModel::setTableSelection(const QSet<PersistentIdentifier>& selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

// Takes the selected rows that the filters let through, in list order. With A, B and C selected
// and B hidden by a search, the result is A and C. The list is a new one, so a refilter() during a
// bulk action does not change what that action walks over.
QList<QBWorkOrder*> WorkOrderListModel::bulkSelectedOrders() const
{
    QList<QBWorkOrder*> selected;
    for (QBWorkOrder* workOrder : m_filtered) {
        if (m_selection.contains(workOrder->persistentModelID()))
            selected.append(workOrder);
    }
    return selected;
}

QString WorkOrderListModel::selectionCountText() const
{
    return tr("%1 selected").arg(m_selection.size());
}

QString WorkOrderListModel::bulkStatusConfirmMessage(WorkOrderStatus status) const
{
    return tr("Change status of %1 work orders to \"%2\"?")
        .arg(bulkSelectedOrders().size())
        .arg(WorkOrderStatuses::displayName(status));
}

QString WorkOrderListModel::bulkDeleteTitle() const
{
    return tr("Delete %1 Work Orders").arg(bulkSelectedOrders().size());
}

QString WorkOrderListModel::bulkDeleteMessage() const
{
    return tr("Are you sure you want to delete %1 work orders? This action cannot be undone.")
        .arg(bulkSelectedOrders().size());
}

// Sets the status directly instead of going through m_statusChange, so completing rows in bulk
// does not ask for the completion e-mail sheet. With five rows of which two already have the
// status, three are marked modified, and one save covers them.
bool WorkOrderListModel::bulkChangeWOStatus(WorkOrderStatus status)
{
    const QList<QBWorkOrder*> selected = bulkSelectedOrders();
    // Has to be taken before the first change, since its restorer is handed to the save for the
    // case that it fails.
    const RecordSnapshot before({selected.cbegin(), selected.cend()});
    for (QBWorkOrder* workOrder : selected) {
        if (workOrder->status() == status)
            continue;
        workOrder->setStatus(status);
        workOrder->markModified();
    }
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return false;
    // Empties the whole selection, including ids of rows that a filter hid and the action did not
    // touch.
    clearSelection();
    return true;
}

// Follows the steps of bulkChangeWOStatus(): collect the rows, take the snapshot, mark, save once,
// and clear the selection only after a successful save.
bool WorkOrderListModel::bulkDeleteWorkOrders()
{
    const QList<QBWorkOrder*> selected = bulkSelectedOrders();
    const RecordSnapshot before({selected.cbegin(), selected.cend()});
    for (QBWorkOrder* workOrder : selected)
        workOrder->markDeleted();
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return false;
    clearSelection();
    return true;
}

QString WorkOrderListModel::deleteMessage(const QBWorkOrder* workOrder)
{
    return tr("Are you sure you want to delete \"%1\"?").arg(workOrder ? workOrder->title() : QString());
}

bool WorkOrderListModel::deleteWorkOrder(QBWorkOrder& workOrder)
{
    const RecordSnapshot before({&workOrder});
    workOrder.markDeleted();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    // Cleared after a failed save too, so the question counts as answered and the same work order
    // can be offered for deletion again.
    setWorkOrderToDelete(nullptr);
    return saved;
}

void WorkOrderListModel::takeDashboardRequest(DashboardNavigation& navigation)
{
    // Without a pending request the current selection stays as it is.
    if (QBWorkOrder* requested = navigation.takePendingWorkOrder())
        setSelectedWorkOrder(requested);
}

void WorkOrderListModel::setSelectedWorkOrder(QBWorkOrder* workOrder)
{
    if (assignIfChanged(m_selectedWorkOrder, workOrder))
        Q_EMIT presentationChanged();
}

void WorkOrderListModel::setEditingWorkOrder(QBWorkOrder* workOrder)
{
    if (assignIfChanged(m_editingWorkOrder, workOrder))
        Q_EMIT presentationChanged();
}

void WorkOrderListModel::setPrintWorkOrder(QBWorkOrder* workOrder)
{
    if (assignIfChanged(m_printWorkOrder, workOrder))
        Q_EMIT presentationChanged();
}

void WorkOrderListModel::setWorkOrderToDelete(QBWorkOrder* workOrder)
{
    if (assignIfChanged(m_workOrderToDelete, workOrder))
        Q_EMIT presentationChanged();
}

void WorkOrderListModel::setCompletionEmailWorkOrder(QBWorkOrder* workOrder)
{
    if (assignIfChanged(m_completionEmailWorkOrder, workOrder))
        Q_EMIT presentationChanged();
}

void WorkOrderListModel::setShowingAddSheet(bool showing)
{
    if (assignIfChanged(m_showingAddSheet, showing))
        Q_EMIT presentationChanged();
}

void WorkOrderListModel::setAddFromTemplate(QBWorkOrderTemplate* source)
{
    if (assignIfChanged(m_addFromTemplate, source))
        Q_EMIT presentationChanged();
}

void WorkOrderListModel::changeStatus(QBWorkOrder& workOrder, WorkOrderStatus status)
{
    // Only the Completed outcome sets the e-mail field; with any other outcome the field keeps its
    // value.
    if (m_statusChange.choose(workOrder, status, WorkOrderStatusChange::Confirmation::Silent)
        == WorkOrderStatusChange::Outcome::Completed) {
        setCompletionEmailWorkOrder(&workOrder);
    }
}

void WorkOrderListModel::quickChangeStatus(QBWorkOrder& workOrder, WorkOrderStatus status)
{
    if (m_statusChange.choose(workOrder, status, WorkOrderStatusChange::Confirmation::Toast)
        == WorkOrderStatusChange::Outcome::Completed) {
        setCompletionEmailWorkOrder(&workOrder);
    }
}

QString WorkOrderListModel::sampleFileName(const QString& templateName)
{
    return CSVService::workOrderTemplateFileName(templateName);
}

void WorkOrderListModel::exportSample(const QBWorkOrderTemplate& source)
{
    m_csv.saveCSV(m_csv.workOrderTemplate(source), sampleFileName(source.name()));
}

void WorkOrderListModel::beginImport(QBWorkOrderTemplate* source)
{
    // Stored before the signal, because a directly connected slot can run the file dialog and
    // handleCSVImport() before the emit returns, and the import reads this field.
    m_importTemplate = source;
    Q_EMIT importFileRequested();
}

void WorkOrderListModel::handlePickerFailure(const QString& error)
{
    m_importResultMessage = tr("Could not open file: %1").arg(error);
    Q_EMIT importResultChanged();
}

QString WorkOrderListModel::importedMessage(int count)
{
    return count == 1 ? tr("Successfully imported 1 work order.")
                      : tr("Successfully imported %1 work orders.").arg(count);
}

void WorkOrderListModel::handleCSVImport(const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    const Result<CSVService::Table> table = CSVService::readCSVTable(filePath);
    if (!table) {
        // The template stays chosen; the user may pick another file.
        m_importResultMessage = table.error().message;
        Q_EMIT importResultChanged();
        return;
    }
    CSVImportNotes notes;
    // The template may be null here, for instance when a reload dropped it while the file was
    // being chosen.
    auto imported = m_csv.importWorkOrders(table.value(), m_context, m_importTemplate, notes);
    m_importResultMessage = imported
        ? notes.summary(importedMessage(imported.value()), CSVImportNotes::Fallback::Defaults)
        : tr("Import failed: %1").arg(imported.error().message);
    // Reset after a finished attempt whether it succeeded or failed, unlike the unreadable file
    // above, which keeps the template.
    m_importTemplate = nullptr;
    Q_EMIT importResultChanged();
}

void WorkOrderListModel::clearImportResult()
{
    if (!m_importResultMessage)
        return;
    // Resetting before the signal matters: the view's slot runs again, finds no message and
    // returns instead of opening another alert.
    m_importResultMessage.reset();
    Q_EMIT importResultChanged();
}
