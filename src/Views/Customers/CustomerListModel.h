#pragma once

#include "Platform/Store/IdentifierSet.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Services/CSV/CSVService.h"
#include "Views/Shared/CSVImportCheck.h"
#include "Views/Shared/CSVImportRunner.h"
#include "Views/Shared/ToastManager.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

struct ChangeSet;
class DashboardNavigation;
class ModelContext;
class QBCustomer;

// The state and rules of the Customers screen: the live customers by first
// name, the search, the table's selection (store identities, so it survives
// the search), single and bulk soft deletion, the dashboard hand-over and
// the CSV steps. The sheets and alerts it asks for are fields the view
// watches.
class CustomerListModel : public QObject {
    Q_OBJECT

public:
    // Runs an import's work in a working context of its own; the screen
    // gives one that shows the progress over its window.
    using ImportRunner = std::function<Result<int>(const CSVImportRunner::Work& work)>;

    explicit CustomerListModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                               QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }

    // Every customer not deleted, by first name in code-point order.
    const QList<QBCustomer*>& allCustomers() const { return m_allCustomers; }
    // allCustomers narrowed by the search, in the same order.
    const QList<QBCustomer*>& filteredCustomers() const { return m_filtered; }

    QString searchText() const { return m_searchText; }
    // Lower-cased, never trimmed, and looked for in the first and last
    // name, the full name, the e-mail, the phone and the company.
    void setSearchText(const QString& text);

    // Rows the search hides stay selected; a customer deleted leaves the selection.
    const QSet<PersistentIdentifier>& tableSelection() const { return m_selection; }
    void setTableSelection(const QSet<PersistentIdentifier>& selection);
    void clearSelection() { setTableSelection({}); }
    // The listed customers whose rows are selected, in list order: what the
    // bulk actions act on.
    QList<QBCustomer*> bulkSelectedCustomers() const;
    // Whether any selected row is listed now.
    bool hasListedSelection() const;
    // "3 selected": every selected identity, listed or hidden by the search.
    QString selectionCountText() const;
    // The bulk alert counts what it will delete: the selected rows listed.
    QString bulkDeleteTitle() const;
    QString bulkDeleteMessage() const;
    // Saves once and empties the selection; a failed save shows its failure,
    // takes the marks back and keeps the selection.
    bool bulkDeleteCustomers();

    static QString deleteMessage(const QBCustomer* customer);
    // The single deletion; the confirmation is over either way, and a failed
    // save shows its failure and takes the mark back.
    bool deleteCustomer(QBCustomer& customer);

    // A customer opened on the dashboard becomes the one shown in detail;
    // each request is taken once.
    void takeDashboardRequest(DashboardNavigation& navigation);

    // What the screen presents; each setter signals presentationChanged.
    QBCustomer* selectedCustomer() const { return m_selectedCustomer; }
    void setSelectedCustomer(QBCustomer* customer);
    QBCustomer* editingCustomer() const { return m_editingCustomer; }
    void setEditingCustomer(QBCustomer* customer);
    QBCustomer* customerToDelete() const { return m_customerToDelete; }
    void setCustomerToDelete(QBCustomer* customer);
    bool showingAddSheet() const { return m_showingAddSheet; }
    void setShowingAddSheet(bool showing);

    // The customer file of the listed customers, or of the selected ones
    // that are listed.
    QString listedCSV() const;
    QString selectedCSV() const;
    // Writes the listed customers as "Customer List" and opens it for
    // printing; when no application took it, a toast says where it went.
    // True when it opened.
    bool printList() const;

    // The import of an opened file: "CSV file is empty." for a file without
    // rows, the mapping sheet when a header is unknown, else at once.
    void attemptCustomerImport(CSVService::Table table);
    // A file that could not be read or was refused: the alert says why.
    void reportUnreadableFile(const QString& reason) { reportImport(reason); }
    bool showingColumnMapping() const { return m_pendingCSV.has_value(); }
    // The pending file's header cells, trimmed: what the mapping sheet lists.
    QStringList pendingCSVHeaders() const { return m_pendingCSV ? m_pendingCSV->headers : QStringList(); }
    void confirmColumnMapping(const CSVService::ColumnMapping& mapping);
    void cancelColumnMapping();
    // "Imported 2 customers.", "Import failed: …" or "CSV file is empty.": the "CSV Import" alert.
    const std::optional<QString>& importResultMessage() const { return m_importResultMessage; }
    void clearImportResult();
    void setImportRunner(ImportRunner runner) { m_importRunner = std::move(runner); }

Q_SIGNALS:
    // The customers or the search changed: the filtered list is new.
    void listChanged();
    // Work orders changed: the listed rows stay, their order counts may not.
    void rowsChanged();
    void selectionChanged();
    void presentationChanged();
    void columnMappingChanged();
    void importResultChanged();

private:
    struct SearchTexts {
        QString firstName;
        QString lastName;
        QString fullName;
        QString email;
        QString phone;
        QString company;
    };
    static SearchTexts searchTextsOf(const QBCustomer& customer);
    static bool matches(const SearchTexts& texts, const QString& query);

    void onObjectsChanged(const ChangeSet& changes);
    // Reads the live customers again; the search texts of customers not
    // named in `changed` are kept.
    void reload(const IdentifierSet& changed);
    void refilter();
    void runImport(const CSVService::Table& table, const std::optional<CSVService::ColumnMapping>& mapping);
    void reportImport(const QString& message);

    ModelContext& m_context;
    ToastManager& m_toasts;

    QList<QBCustomer*> m_allCustomers;
    // Lower-cased texts, one per customer of m_allCustomers and in its order,
    // and the same by identity, kept until that customer changes.
    QList<SearchTexts> m_rowTexts;
    QHash<PersistentIdentifier, SearchTexts> m_textCache;
    QList<QBCustomer*> m_filtered;

    QString m_searchText;
    QSet<PersistentIdentifier> m_selection;

    QBCustomer* m_selectedCustomer = nullptr;
    QBCustomer* m_editingCustomer = nullptr;
    QBCustomer* m_customerToDelete = nullptr;
    bool m_showingAddSheet = false;

    std::optional<PendingCSVImport> m_pendingCSV;
    std::optional<QString> m_importResultMessage;
    ImportRunner m_importRunner;
};
