#pragma once

#include "Models/SerializedUnitStatus.h"
#include "Views/Inventory/InventoryFormArguments.h"
#include "Views/Production/ProductionImportGroups.h"

#include <QObject>

#include <functional>

class ModelContext;
class QBCustomer;
class QBInventoryItem;
struct ChangeSet;

// The import preview without its widgets: the items and customers it offers,
// the search, the counts the sheet shows and every action on the lent
// groups. It never writes to the store; the import runs in the caller.
class ProductionImportPreviewModel : public QObject {
    Q_OBJECT

public:
    using Group = ProductionImportGroups::Group;
    using Unit = ProductionImportGroups::Unit;
    using ImportAction = std::function<void(const QList<Group>& groups)>;

    // How a unit's customer text will become its customer, first rule first.
    enum class CustomerResolution { Matched, AsText, Chosen, NoMatch, Unresolved };

    ProductionImportPreviewModel(ModelContext& context, ProductionImportGroups& groups, ImportAction onImport,
                                 std::function<void()> onCancel, QObject* parent = nullptr);

    ModelContext& modelContext() const { return m_context; }
    const QList<Group>& groups() const { return m_groups.value(); }
    ProductionImportGroups& binding() const { return m_groups; }
    // Live items in name order: the "Match to:" choices. Read when first
    // asked for after a change: a whole catalogue costs a moment, and most
    // previews match every worksheet by itself.
    const QList<QBInventoryItem*>& allItems() const;
    // Live customers by last name, read the same way.
    const QList<QBCustomer*>& allCustomers() const;
    // Some group shows the "Match to:" picker.
    bool needsItemPicker() const;

    // "2 worksheets, 3 units found", over every unit whatever the search.
    QString countLine() const;
    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    // Ascending positions of the group's units whose serial number contains
    // the search text, letter case ignored.
    QList<int> filteredIndices(int groupIdx) const;

    int totalSelected() const;
    bool hasUnmatchedGroups() const;
    QString importTitle() const;
    bool canImport() const;
    void importGroups();
    void cancel();

    static SerializedUnitStatus statusOf(const Unit& unit);
    // A customer text that is present and not empty; spaces count.
    static bool hasCustomerRow(const Unit& unit) { return unit.customer && !unit.customer->isEmpty(); }
    static QString itemTitle(const QBInventoryItem& item);
    static bool isSameItem(const QBInventoryItem* a, const QBInventoryItem* b);

    void toggleUnit(int groupIdx, int unitIdx);
    bool allSelected(int groupIdx, const QList<int>& indices) const;
    int selectedCount(int groupIdx, const QList<int>& indices) const;
    // Selects every unit at `indices`, or deselects them all when all are selected.
    void toggleSelectAll(int groupIdx, const QList<int>& indices);

    // The matched-item binding: the item, whether a match is needed, whether
    // serial tracking must be turned on, then each unit's new-or-update mark.
    QBInventoryItem* matchedItem(int groupIdx) const;
    void setMatchedItem(int groupIdx, QBInventoryItem* item);

    int createItemGroupIndex() const { return m_createItemGroupIndex; }
    bool isShowingCreateItem() const { return m_showingCreateItem; }
    void openCreateItem(int groupIdx);
    // The item form's arguments for the group the create-item sheet is for.
    InventoryFormArguments createItemArguments();
    void itemCreated(QBInventoryItem* item);
    void setShowingCreateItem(bool showing);

    QBCustomer* automaticMatch(const QString& customerName) const;
    QBCustomer* chosenCustomer(const Unit& unit) const;
    CustomerResolution resolution(const Unit& unit) const;
    void chooseAutomaticCustomer(int groupIdx, int unitIdx);
    void chooseCustomer(int groupIdx, int unitIdx, const QBCustomer& customer);
    void keepCustomerAsText(int groupIdx, int unitIdx);

Q_SIGNALS:
    void listsChanged();
    void searchChanged();
    void showingCreateItemChanged(bool showing);

private:
    void onObjectsChanged(const ChangeSet& changes);
    void writeCustomerChoice(int groupIdx, int unitIdx, std::optional<PersistentIdentifier> customer, bool asText);

    ModelContext& m_context;
    ProductionImportGroups& m_groups;
    ImportAction m_onImport;
    std::function<void()> m_onCancel;
    mutable std::optional<QList<QBInventoryItem*>> m_allItems;
    mutable std::optional<QList<QBCustomer*>> m_allCustomers;
    QString m_searchText;
    bool m_showingCreateItem = false;
    int m_createItemGroupIndex = 0;
};
