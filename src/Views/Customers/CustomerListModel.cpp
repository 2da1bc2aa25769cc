/*
 * Keeps the customer list in step with the store and carries out the actions on it. A change to
 * customers re-reads them all in reload(), which also drops selected, presented and pending
 * customers that no longer exist, and then refilter() narrows the result by the search text. Bulk
 * deletion, export and printing work on that filtered list. Imports run in a separate context and
 * reach the list only through the store's change signal.
 */
#include "Views/Customers/CustomerListModel.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Printing/PrintService.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/PrintFeedback.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

CustomerListModel::CustomerListModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &CustomerListModel::onObjectsChanged);
    reload({});
}

void CustomerListModel::onObjectsChanged(const ChangeSet& changes)
{
    // A change to customers reloads the list, and one to work orders alone just asks for the rows
    // to be redrawn. Deleted identifiers need no handling here, because reload() reads the live
    // customers afresh.
    if (changes.touches(QBCustomer::entity())) {
        IdentifierSet changed = changes.inserted;
        for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it)
            changed.insert(it.key());
        reload(changed);
    } else if (changes.touches(QBWorkOrder::entity())) {
        Q_EMIT rowsChanged();
    }
}

CustomerListModel::SearchTexts CustomerListModel::searchTextsOf(const QBCustomer& customer)
{
    // An absent value becomes the empty text, which no query (never empty) is found in.
    return {customer.firstName().toLower(),
            customer.lastName().toLower(),
            customer.fullName().toLower(),
            customer.email().value_or(QString()).toLower(),
            customer.phone().value_or(QString()).toLower(),
            customer.company().value_or(QString()).toLower()};
}

// Expects a query already in lower case, like the texts. An empty one would match everything,
// which is why refilter() handles that case itself.
bool CustomerListModel::matches(const SearchTexts& texts, const QString& query)
{
    return texts.firstName.contains(query) || texts.lastName.contains(query) || texts.fullName.contains(query)
        || texts.email.contains(query) || texts.phone.contains(query) || texts.company.contains(query);
}

// Reads all customers again but lowers the texts only of those that are new or named in the given
// set; the rest come from the cache. m_rowTexts is filled in the same order as m_allCustomers, so
// one row number fits both.
void CustomerListModel::reload(const IdentifierSet& changed)
{
    m_allCustomers = LiveQuery::read<QBCustomer>(m_context, {SortField::ascendingBy(QBCustomer::FirstName)});
    QHash<PersistentIdentifier, SearchTexts> cache;
    cache.reserve(m_allCustomers.size());
    m_rowTexts.clear();
    m_rowTexts.reserve(m_allCustomers.size());
    for (const QBCustomer* customer : std::as_const(m_allCustomers)) {
        const PersistentIdentifier id = customer->persistentModelID();
        const auto kept = m_textCache.constFind(id);
        const SearchTexts texts =
            kept != m_textCache.cend() && !changed.contains(id) ? *kept : searchTextsOf(*customer);
        cache.insert(id, texts);
        m_rowTexts.append(texts);
    }
    // The new cache holds exactly the customers just read, so the checks below can use it as the
    // set of live ones. They would still find deleted customers in the old cache.
    m_textCache = std::move(cache);

    // A deleted customer never comes back to the list: its row is no longer
    // selected, though rows the search hides stay selected.
    QSet<PersistentIdentifier> kept = m_selection;
    kept.removeIf([this](const PersistentIdentifier& id) { return !m_textCache.contains(id); });

    // A customer that left the live list cannot stay presented.
    bool presentationLost = false;
    for (QBCustomer** held : {&m_selectedCustomer, &m_editingCustomer, &m_customerToDelete}) {
        if (*held && !m_textCache.contains((*held)->persistentModelID())) {
            *held = nullptr;
            presentationLost = true;
        }
    }
    // Signals start only here, after the held pointers were cleared, so no listener meets a
    // presented customer that has left the list. The list is announced first, then the selection,
    // then the presentation.
    refilter();
    setTableSelection(kept);
    if (presentationLost)
        Q_EMIT presentationChanged();
}

void CustomerListModel::refilter()
{
    if (m_searchText.isEmpty()) {
        m_filtered = m_allCustomers;
    } else {
        // Not trimmed: a space typed before a last name finds it inside a full name.
        const QString query = m_searchText.toLower();
        m_filtered.clear();
        for (qsizetype row = 0; row < m_allCustomers.size(); ++row) {
            if (matches(m_rowTexts.at(row), query))
                m_filtered.append(m_allCustomers.at(row));
        }
    }
    Q_EMIT listChanged();
}

void CustomerListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    refilter();
}

void CustomerListModel::setTableSelection(const QSet<PersistentIdentifier>& selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

// Walks the filtered list, so the result has the order on screen and omits selected customers the
// search hides.
QList<QBCustomer*> CustomerListModel::bulkSelectedCustomers() const
{
    QList<QBCustomer*> selected;
    if (m_selection.isEmpty())
        return selected;
    for (QBCustomer* customer : m_filtered) {
        if (m_selection.contains(customer->persistentModelID()))
            selected.append(customer);
    }
    return selected;
}

bool CustomerListModel::hasListedSelection() const
{
    if (m_selection.isEmpty())
        return false;
    return std::any_of(m_filtered.cbegin(), m_filtered.cend(), [this](const QBCustomer* customer) {
        return m_selection.contains(customer->persistentModelID());
    });
}

QString CustomerListModel::selectionCountText() const
{
    // Counts hidden rows too, unlike the bulk texts below: with 3 selected and 1 of them hidden by
    // the search, this says 3 and bulkDeleteTitle() says 2.
    return tr("%1 selected").arg(m_selection.size());
}

QString CustomerListModel::bulkDeleteTitle() const
{
    return tr("Delete %1 Customers").arg(bulkSelectedCustomers().size());
}

QString CustomerListModel::bulkDeleteMessage() const
{
    return tr("Are you sure you want to delete %1 customers? This action cannot be undone.")
        .arg(bulkSelectedCustomers().size());
}

// Marks all the listed selected customers and saves once, so they are deleted together or, through
// the snapshot taken beforehand, restored together. A failed save keeps the selection for another
// try.
bool CustomerListModel::bulkDeleteCustomers()
{
    const QList<QBCustomer*> selected = bulkSelectedCustomers();
    const RecordSnapshot before({selected.cbegin(), selected.cend()});
    for (QBCustomer* customer : selected)
        customer->markDeleted();
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return false;
    clearSelection();
    return true;
}

QString CustomerListModel::deleteMessage(const QBCustomer* customer)
{
    return tr("Are you sure you want to delete \"%1\"? This action cannot be undone.")
        .arg(customer ? customer->fullName() : QString());
}

bool CustomerListModel::deleteCustomer(QBCustomer& customer)
{
    const RecordSnapshot before({&customer});
    customer.markDeleted();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    // Cleared whatever the outcome, so the question does not stay up after a failed save.
    setCustomerToDelete(nullptr);
    return saved;
}

void CustomerListModel::takeDashboardRequest(DashboardNavigation& navigation)
{
    // Taking the request also removes it from the navigation; with none pending, the current
    // selection stays.
    if (QBCustomer* requested = navigation.takePendingCustomer())
        setSelectedCustomer(requested);
}

namespace {

// Returns true only for a real change, so the setters below do not signal when given the value
// they already hold.
template <typename T>
bool assignCustomerState(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}

void CustomerListModel::setSelectedCustomer(QBCustomer* customer)
{
    if (assignCustomerState(m_selectedCustomer, customer))
        Q_EMIT presentationChanged();
}

void CustomerListModel::setEditingCustomer(QBCustomer* customer)
{
    if (assignCustomerState(m_editingCustomer, customer))
        Q_EMIT presentationChanged();
}

void CustomerListModel::setCustomerToDelete(QBCustomer* customer)
{
    if (assignCustomerState(m_customerToDelete, customer))
        Q_EMIT presentationChanged();
}

void CustomerListModel::setShowingAddSheet(bool showing)
{
    if (assignCustomerState(m_showingAddSheet, showing))
        Q_EMIT presentationChanged();
}

QString CustomerListModel::listedCSV() const
{
    // An active search narrows the export to the rows it leaves.
    return CSVService::exportCustomers(m_filtered);
}

QString CustomerListModel::selectedCSV() const
{
    return CSVService::exportCustomers(bulkSelectedCustomers());
}

bool CustomerListModel::printList() const
{
    return PrintFeedback::print(PrintService::customerListHTML(m_filtered), QStringLiteral("Customer List"), m_toasts);
}

// An empty table is only reported, and one with recognised columns is imported at once. Otherwise
// the table waits in m_pendingCSV until confirmColumnMapping() or cancelColumnMapping() takes it.
void CustomerListModel::attemptCustomerImport(CSVService::Table table)
{
    CSVImportCheck check(std::move(table), CSVService::customerKnownHeaders());
    switch (check.outcome()) {
    case CSVImportCheck::Outcome::Empty: reportImport(tr("CSV file is empty.")); return;
    case CSVImportCheck::Outcome::Ready: runImport(check.table(), std::nullopt); return;
    case CSVImportCheck::Outcome::NeedsMapping:
        m_pendingCSV = check.takePending();
        Q_EMIT columnMappingChanged();
        return;
    }
}

void CustomerListModel::confirmColumnMapping(const CSVService::ColumnMapping& mapping)
{
    // Emptied before the signal, so listeners already see that nothing is pending while the import
    // has yet to run. A second confirmation finds no table and imports nothing.
    std::optional<PendingCSVImport> pending = std::exchange(m_pendingCSV, std::nullopt);
    Q_EMIT columnMappingChanged();
    if (pending)
        runImport(pending->table, mapping);
}

void CustomerListModel::cancelColumnMapping()
{
    if (!m_pendingCSV)
        return;
    m_pendingCSV.reset();
    Q_EMIT columnMappingChanged();
}

void CustomerListModel::runImport(const CSVService::Table& table,
                                  const std::optional<CSVService::ColumnMapping>& mapping)
{
    // Captures the table and the mapping by reference, so a runner has to finish the work before
    // it returns.
    const CSVImportRunner::Work work = [&](ModelContext& context, const CSVService::Progress& progress) {
        return CSVService::importCustomers(table, context, mapping, progress);
    };
    // Never in the main context: a failed import must leave nothing there for the autosave.
    const Result<int> imported = m_importRunner ? m_importRunner(work) : [&] {
        ModelContext context(m_context.container());
        return work(context, {});
    }();
    reportImport(imported ? tr("Imported %1 customers.").arg(imported.value())
                          : tr("Import failed: %1").arg(imported.error().message));
}

void CustomerListModel::reportImport(const QString& message)
{
    m_importResultMessage = message;
    Q_EMIT importResultChanged();
}

// The last message stays until this is called; clearing when there is none sends no signal.
void CustomerListModel::clearImportResult()
{
    if (!m_importResultMessage)
        return;
    m_importResultMessage.reset();
    Q_EMIT importResultChanged();
}
