#pragma once

#include "Platform/Result.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Services/CSV/CSVService.h"
#include "Views/Shared/CSVImportCheck.h"
#include "Views/Inventory/InventoryColumn.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Inventory/InventoryItemKeys.h"
#include "Views/Inventory/InventorySheetKind.h"
#include "Views/Inventory/InventorySortOrder.h"
#include "Views/Inventory/InventoryTab.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <QCoroTask>

#include <functional>
#include <optional>

struct ChangeSet;
class ModelContext;
class QBInventoryItem;
class ToastManager;

// The inventory screen without its widgets: the two tabs, the search, the
// order, the page, the chosen columns, the marks, and the row actions
// (duplicate, delete behind a confirmation, push to one provider).
//
// The filtered list is worked out only at these moments: the screen comes on
// display, the search text changes, the tab changes, the order changes, and
// the number of live items changes (here or by a save elsewhere). Any other
// change to items only asks for a redraw: rows keep their place until the
// next moment. Every live item is kept in the current order, sorted again
// only when the order or the set of items changes, so a keystroke only
// filters. A change that can move an item to the other tab or out of the
// list (its kind, its link to a local item) marks the split into tabs stale,
// and the next moment splits afresh from the live items.
class InventoryListModel : public QObject {
    Q_OBJECT

public:
    static constexpr int kPageSize = 100;

    explicit InventoryListModel(ModelContext& context,
                                InventoryFormServices services = InventoryFormServices::shared(),
                                QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }
    const InventoryFormServices& services() const { return m_services; }

    // The screen comes on display: reads the items and lists them; takes an
    // item the dashboard asked to show.
    void appear();

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    InventoryTab activeTab() const { return m_activeTab; }
    void setActiveTab(InventoryTab tab);
    const InventorySortOrder& sortOrder() const { return m_sortOrder; }
    void setSortOrder(const InventorySortOrder& order);

    // Every live item (Square imports that follow a local item aside) of the
    // tab that the search finds, in order; not cut to the page.
    const QList<QBInventoryItem*>& cachedFilteredItems() const { return m_cachedFilteredItems; }
    // The page: the first visibleLimit() items of the cached list.
    QList<QBInventoryItem*> filteredItems() const;
    int visibleLimit() const { return m_visibleLimit; }
    void loadMore();
    void showAll();
    bool showsPagingFooter() const { return m_visibleLimit < m_cachedFilteredItems.size(); }
    // "Showing 100 of 250".
    QString pagingText() const;
    // The inventory report of every matching row in order (not only the
    // page), opened in the browser to print.
    void printReport() const;

    QSet<ColumnID> visibleColumns() const;
    void setColumnVisible(ColumnID column, bool visible);
    void resetColumns();

    const QSet<PersistentIdentifier>& checkedItemIDs() const { return m_checkedItemIDs; }
    void toggleChecked(const PersistentIdentifier& id);
    // The table's row selection: rows of the page that newly join it join the
    // marks; rows that stay selected are not marked again once unmarked.
    const QSet<PersistentIdentifier>& tableSelection() const { return m_tableSelection; }
    void setTableSelection(const QSet<PersistentIdentifier>& selection);
    bool allFilteredSelected() const;
    // Unmarks everything and empties the table's own selection as well, so
    // the next Ctrl+click starts from nothing.
    void clearBulkSelection();
    // The bulk edit saved: nothing stays marked, and the list is worked out
    // afresh, so items whose kind it changed leave the tab they left at once.
    void bulkEditCompleted();
    // The selection bar: "N selected", with " (all)" once every match is marked.
    QString selectionCountText() const;
    // "Deselect All" once every match is marked, else "Select All (n)" for the page.
    QString selectAllTitle() const;
    // Unmarks everything when every match is marked, else marks the page (only).
    void toggleSelectAll();
    // One marked item on the page opens its edit form; anything else the bulk edit.
    void editSelection();
    // The confirmation "Delete Selected" asks first: "Delete 2 items?".
    QString bulkDeleteTitle() const;
    QString bulkDeleteMessage() const;
    // Marks every marked item deleted (status and local change time only),
    // saves once and unmarks everything, also after a failed save (told).
    // A save that holds tells what went: "Deleted 2 items: Bolt, Nut".
    void bulkDelete();

    // The "New Component Field" alert of the Columns menu.
    bool showingNewComponentField() const { return m_showingNewComponentField; }
    void setShowingNewComponentField(bool showing);
    const QString& newComponentFieldName() const { return m_newComponentFieldName; }
    void setNewComponentFieldName(const QString& name) { m_newComponentFieldName = name; }
    void cancelNewComponentField();
    // Creates the field with the trimmed name after every field record, deleted
    // ones included; a blank name creates nothing and keeps the text.
    void createComponentField();

    // The item of the detail panel and the item being edited.
    QBInventoryItem* selectedItem() const { return m_selectedItem; }
    void setSelectedItem(QBInventoryItem* item);
    QBInventoryItem* editingItem() const { return m_editingItem; }
    void setEditingItem(QBInventoryItem* item);
    // The detail panel's Edit: the panel closes and the item's edit form opens.
    void editSelectedItem();

    // The add form: a product or an internal component.
    bool showingAddForm() const { return m_showingAddForm; }
    bool addingAsComponent() const { return m_addingAsComponent; }
    void openAddForm(bool asComponent);
    void closeAddForm();

    // The sheet shown, if any; closing a sheet clears it.
    std::optional<SheetKind> activeSheet() const { return m_activeSheet; }
    void setActiveSheet(std::optional<SheetKind> sheet);

    // The quantity editor of one row: open while an item is set.
    QBInventoryItem* editingQuantityItem() const { return m_editingQuantityItem; }
    const QString& editingQuantityValue() const { return m_editingQuantityValue; }
    // A click on the item's quantity: the editor opens with it in plain digits.
    void beginQuantityEdit(QBInventoryItem* item);
    void setEditingQuantityValue(const QString& value);
    void cancelQuantityEdit();
    // Saves the editor's text as the item's quantity (see InlineQuantitySave).
    // The editor closes, except after a failed save, which keeps the text.
    void saveInlineQuantity(QBInventoryItem* item);

    // Inserts and saves a copy: " (Copy)" and "-COPY" appended, a fresh
    // "QB-" internal SKU, no stock, no links. Null when the save failed (the
    // copy is gone again and the user was told).
    QBInventoryItem* duplicateItem(QBInventoryItem* item);
    // Marks the item deleted (status and local change time only) and saves;
    // false when the save failed, the mark then taken back.
    bool deleteItem(QBInventoryItem* item);
    // The same for any screen that deletes one item.
    static bool softDelete(ModelContext& context, QBInventoryItem& item, ToastManager& toasts);
    // "Are you sure you want to delete "<name>"? This action cannot be undone."
    static QString deleteItemMessage(const QString& name);
    // The toast after a bulk deletion.
    static QString deletedItemsText(const QStringList& names);
    // Pushes the item to "google", "shopify" or "square" in a task of its own
    // that keeps only the item's identity and name; returns at once.
    QCoro::Task<> pushItem(QBInventoryItem* item, QString provider);

    // The CSV import: Idle, then Mapping (the columnMapping sheet) when a
    // header is unknown, Approval (the importApproval sheet) when the file
    // names new classifications, and Reported once importResultMessage is set.
    // The file waiting for its column mapping, and its trimmed header cells.
    bool hasPendingCSVImport() const { return m_pendingCSV.has_value(); }
    QStringList pendingCSVHeaders() const { return m_pendingCSV ? m_pendingCSV->headers : QStringList(); }
    const std::optional<CSVHierarchyAnalysis>& pendingHierarchyAnalysis() const { return m_pendingHierarchyAnalysis; }
    // "Imported 12 items.", "Import failed: …" or "CSV file is empty.": the "CSV Import" alert.
    const std::optional<QString>& importResultMessage() const { return m_importResultMessage; }
    void clearImportResult();
    // The parsed file, header row first.
    void attemptInventoryImport(CSVService::Table table);
    // A file that could not be read or was refused: the alert says why.
    void reportUnreadableFile(const QString& reason) { reportImport(reason); }
    // The mapping sheet's answers, for the file waiting for them.
    void confirmColumnMapping(const CSVService::ColumnMapping& mapping);
    void cancelColumnMapping();
    // The approval sheet's answers; `rows` are those of the analysis it was built for.
    void confirmImportApproval(const QList<CSVRowMap>& rows, const QSet<QString>& categories,
                               const QSet<QString>& subcategories, const QSet<QString>& types);
    void cancelImportApproval();
    // Runs the import's work in a working context of its own. The screen
    // hands in one that shows progress; by default it runs without.
    using ImportWork = std::function<Result<int>(ModelContext& context, const CSVService::Progress& progress)>;
    using ImportRunner = std::function<Result<int>(const ImportWork& work)>;
    void setImportRunner(ImportRunner runner) { m_importRunner = std::move(runner); }

    // The delete confirmation, shown while items wait for it.
    const QList<QBInventoryItem*>& itemsToDelete() const { return m_itemsToDelete; }
    void setItemsToDelete(const QList<QBInventoryItem*>& items);
    QString deleteAlertTitle() const;
    QString deleteAlertMessage() const;
    void confirmDelete();
    void cancelDelete();

Q_SIGNALS:
    // The page's rows changed: which items, or how many.
    void filteredItemsChanged();
    // The items kept their rows but may show other values.
    void rowsChanged();
    void sortOrderChanged();
    void visibleColumnsChanged();
    void checkedItemIDsChanged();
    // The table is to drop its own row selection.
    void tableSelectionCleared();
    void itemsToDeleteChanged();
    void selectedItemChanged();
    void editingItemChanged();
    void addFormChanged();
    void activeSheetChanged();
    void editingQuantityItemChanged();
    void newComponentFieldChanged();
    void importResultChanged();

private:
    // One tab's listed items in the current order, with their search texts
    // laid end to end so a keystroke scans one text.
    struct TabRows {
        QList<QBInventoryItem*> items;
        QString searchTexts;
        // Where each item's texts start, and the end of the last.
        QList<qsizetype> starts;
        bool indexed = false;
    };

    void fetchItems();
    QHash<qint64, QBInventoryItem*>& liveItems();
    void contextChanged(const ChangeSet& changes);
    static bool isListed(const QBInventoryItem* item);
    static bool movesBetweenTabs(const QSet<QString>& changedFields);
    void resort();
    void splitIntoTabs();
    void index(TabRows& rows);
    QList<QBInventoryItem*> search(TabRows& rows, const QString& needle);
    void recomputeFilteredItems();
    void setVisibleLimit(int limit);
    void runHierarchyAnalysis(const CSVService::Table& table,
                              const std::optional<CSVService::ColumnMapping>& mapping);
    void runImport(const QList<CSVRowMap>& rows, const QSet<QString>& categories, const QSet<QString>& subcategories,
                   const QSet<QString>& types);
    void reportImport(const QString& message);

    ModelContext& m_context;
    InventoryFormServices m_services;
    InventoryItemKeys& m_keys;
    bool m_fetched = false;
    // The live items by store id, worked out when first asked for
    // (liveItems()): the list is shown without it.
    std::optional<QHash<qint64, QBInventoryItem*>> m_liveItems;
    // Every live item, in order.
    QList<QBInventoryItem*> m_sortedItems;
    TabRows m_tabRows[2];
    bool m_splitStale = false;
    QList<QBInventoryItem*> m_cachedFilteredItems;
    QString m_searchText;
    InventoryTab m_activeTab = InventoryTab::Products;
    InventorySortOrder m_sortOrder;
    int m_visibleLimit = kPageSize;
    QSet<PersistentIdentifier> m_checkedItemIDs;
    QSet<PersistentIdentifier> m_tableSelection;
    QBInventoryItem* m_selectedItem = nullptr;
    QBInventoryItem* m_editingItem = nullptr;
    QList<QBInventoryItem*> m_itemsToDelete;
    bool m_showingAddForm = false;
    bool m_addingAsComponent = false;
    std::optional<SheetKind> m_activeSheet;
    QBInventoryItem* m_editingQuantityItem = nullptr;
    QString m_editingQuantityValue;
    bool m_showingNewComponentField = false;
    QString m_newComponentFieldName;
    std::optional<PendingCSVImport> m_pendingCSV;
    std::optional<CSVHierarchyAnalysis> m_pendingHierarchyAnalysis;
    std::optional<QString> m_importResultMessage;
    ImportRunner m_importRunner;
};
