/*
 * Drives the inventory list: it keeps the live items sorted, splits them into an items tab and a
 * components tab, filters the active tab by the search text and hands out one page of the result.
 * Data runs from fetchItems() or contextChanged() through resort() and splitIntoTabs() to
 * recomputeFilteredItems(), whose cached result serves paging, selection and printing. Nothing is
 * read before appear() is called, and changes are ignored until a read has succeeded. Checked
 * rows, inline quantity edits, deletions and pushes act on the same items, mostly saving through
 * SaveFeedback with a way back.
 */
#include "Views/Inventory/InventoryListModel.h"

#include "Views/Inventory/InlineQuantitySave.h"

#include "Models/QBComponentField.h"
#include "Models/QBInventoryItem.h"
#include "Models/SyncStatus.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserDefaults.h"
#include "Platform/UserInput.h"
#include "Services/Printing/PrintService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/PrintFeedback.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QPointer>

namespace {

const Setting<QString>& visibleColumnsSetting()
{
    static const Setting<QString> setting(QStringLiteral("inventory.visibleColumns"), QString());
    return setting;
}

bool isLive(const QBInventoryItem* item)
{
    // Takes null for an id that no longer resolves. A record marked deleted still exists in the
    // store, so its sync status has to be asked as well.
    return item && !item->isDeleted() && item->syncStatusRaw() != rawValue(SyncStatus::Deleted);
}

}

InventoryListModel::InventoryListModel(ModelContext& context, InventoryFormServices services, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_services(std::move(services))
    , m_keys(InventoryItemKeys::of(context))
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &InventoryListModel::contextChanged);
}

void InventoryListModel::appear()
{
    if (!m_fetched)
        fetchItems();
    // Runs at every appearance, not only after a read, so edits that left the split stale show up
    // when the list is opened again.
    recomputeFilteredItems();
    if (QBInventoryItem* pending = DashboardNavigation::shared().takePendingInventoryItem())
        setSelectedItem(pending);
}

void InventoryListModel::fetchItems()
{
    m_fetched = true;
    // Reusing the kept listing spares both the read and the sort, but only when it was sorted by
    // the order now in use.
    if (const auto& last = m_keys.lastListing(); last && last->order == m_sortOrder) {
        // The map describes the previous list; without it, liveItems() builds a new one from the
        // new list.
        m_liveItems.reset();
        m_sortedItems = last->sorted;
        splitIntoTabs();
        return;
    }
    m_liveItems.reset();
    m_sortedItems.clear();
    // Read in the store's own order: the list sorts by its comparators
    // anyway, and a second sort of 100,000 names would double the wait.
    // A failed read lists nothing; the next change of the count reads again.
    const auto items = m_context.fetchLive(FetchDescriptor<QBInventoryItem>{});
    if (!items) {
        // Lets the next appear() try again; until then contextChanged() ignores what it is told.
        m_fetched = false;
        return;
    }
    m_sortedItems = items.value();
    resort();
    // Kept after the sort, so that the rows really are in the order stored beside them.
    m_keys.keepListing({m_sortedItems, m_sortOrder});
}

QHash<qint64, QBInventoryItem*>& InventoryListModel::liveItems()
{
    // Built on first need, so just opening the list does not pay for it. From then on each change
    // to m_sortedItems must be made here too, or the map must be reset.
    if (!m_liveItems) {
        m_liveItems.emplace();
        m_liveItems->reserve(m_sortedItems.size());
        for (QBInventoryItem* item : std::as_const(m_sortedItems))
            m_liveItems->insert(item->persistentModelID().id, item);
    }
    return *m_liveItems;
}

bool InventoryListModel::isListed(const QBInventoryItem* item)
{
    // A Square import that follows a local item is that item's shadow.
    return !(item->isSquareImport() && item->linkedToLocalItemId());
}

bool InventoryListModel::movesBetweenTabs(const QSet<QString>& changedFields)
{
    // No names at all: the record was reloaded and anything may have changed.
    static const QSet<QString> placing{QStringLiteral("isComponent"), QStringLiteral("isSquareImport"),
                                       QStringLiteral("linkedToLocalItemId")};
    // A change of "quantity" alone keeps the split; one of "name" and "isComponent" makes it
    // stale.
    return changedFields.isEmpty() || changedFields.intersects(placing);
}

void InventoryListModel::contextChanged(const ChangeSet& changes)
{
    if (!m_fetched || !changes.touches(QBInventoryItem::entity()))
        return;
    const auto entityOf = [](const PersistentIdentifier& id) { return id.entity == &QBInventoryItem::entity(); };
    QList<QBInventoryItem*> joined;
    QList<qint64> left;
    // Compares what the record is now with whether the list holds it. An item marked deleted
    // arrives as an update, is known but no longer live, and so leaves; one already listed and
    // still live goes in neither list.
    const auto consider = [&](const PersistentIdentifier& id) {
        if (!entityOf(id))
            return;
        auto* item = static_cast<QBInventoryItem*>(m_context.object(id));
        const bool known = liveItems().contains(id.id);
        if (isLive(item) && !known)
            joined.append(item);
        else if (!isLive(item) && known)
            left.append(id.id);
    };
    for (const PersistentIdentifier& id : changes.inserted)
        consider(id);
    for (auto it = changes.updated.cbegin(); it != changes.updated.cend(); ++it) {
        if (!entityOf(it.key()))
            continue;
        // The texts of the edited items are worked out again at the next search.
        for (TabRows& rows : m_tabRows)
            rows.indexed = false;
        // Only flagged here; the split is made again when the rows are next sorted or filtered.
        if (movesBetweenTabs(it.value()))
            m_splitStale = true;
        consider(it.key());
    }
    for (const PersistentIdentifier& id : changes.removed)
        consider(id);

    // take() removes the item from the map and hands back its pointer in one step. The pointer is
    // only compared, not followed, which matters for records that are gone.
    for (qint64 id : left)
        m_sortedItems.removeOne(liveItems().take(id));
    for (QBInventoryItem* item : joined) {
        liveItems().insert(item->persistentModelID().id, item);
        m_sortedItems.append(item);
    }
    // Two joined and none left changes the count, so the list is sorted and filtered again. A
    // plain edit, with none of either, only announces the rows, so the edited row keeps its place
    // until a later sort.
    if (joined.size() != left.size()) {
        resort();
        recomputeFilteredItems();
    } else {
        if (!joined.isEmpty())
            resort();
        Q_EMIT rowsChanged();
    }
}

void InventoryListModel::resort()
{
    // Sort first: the tabs take over the order of m_sortedItems as they are filled.
    m_keys.sort(m_sortedItems, m_sortOrder);
    splitIntoTabs();
}

void InventoryListModel::splitIntoTabs()
{
    m_splitStale = false;
    // Fresh rows also drop the old joined search text, which no longer fits the new items.
    for (TabRows& rows : m_tabRows)
        rows = TabRows();
    for (QBInventoryItem* item : std::as_const(m_sortedItems)) {
        // Slot 1 holds components and slot 0 the rest; recomputeFilteredItems() picks the tab by
        // the same numbers.
        if (isListed(item))
            m_tabRows[item->isComponent() ? 1 : 0].items.append(item);
    }
}

void InventoryListModel::index(TabRows& rows)
{
    rows.searchTexts.clear();
    rows.starts.clear();
    // One entry more than there are items: texts of 10 and 7 characters give starts 0, 10 and 17.
    // The last entry lets search() read the end of any item as starts[item + 1].
    rows.starts.reserve(rows.items.size() + 1);
    for (QBInventoryItem* item : std::as_const(rows.items)) {
        rows.starts.append(rows.searchTexts.size());
        rows.searchTexts += m_keys.searchText(item);
    }
    rows.starts.append(rows.searchTexts.size());
    rows.indexed = true;
}

QList<QBInventoryItem*> InventoryListModel::search(TabRows& rows, const QString& needle)
{
    // Scans one long string instead of one per item. The needle must be lower-cased and not empty;
    // recomputeFilteredItems() sees to both.
    if (!rows.indexed)
        index(rows);
    QList<QBInventoryItem*> found;
    const QStringView texts(rows.searchTexts);
    qsizetype from = 0;
    qsizetype item = 0;
    while (true) {
        const qsizetype hit = texts.indexOf(needle, from);
        if (hit < 0)
            break;
        // Hits only move forward, so the item index never goes back. With starts 0, 10 and 17, a
        // hit at 12 steps from item 0 to item 1.
        while (rows.starts[item + 1] <= hit)
            ++item;
        // A needle holding the separator could reach into the next item's texts.
        if (hit + needle.size() <= rows.starts[item + 1])
            found.append(rows.items[item]);
        // Jumps to the next item's start, so an item is found at most once and the list order
        // holds. If a hit ran past the item's end, any later hit in that item would too, so
        // nothing is missed.
        from = rows.starts[++item];
    }
    return found;
}

void InventoryListModel::recomputeFilteredItems()
{
    // Must come before the rows are picked, as splitting replaces the contents of both tabs.
    if (m_splitStale)
        splitIntoTabs();
    TabRows& rows = m_tabRows[m_activeTab == InventoryTab::Components ? 1 : 0];
    if (m_searchText.isEmpty())
        m_cachedFilteredItems = rows.items;
    else
        m_cachedFilteredItems = search(rows, m_searchText.toLower());
    Q_EMIT filteredItemsChanged();
}

void InventoryListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // A new search starts at the first page again; otherwise a limit raised by showAll() would
    // carry over.
    m_visibleLimit = kPageSize;
    recomputeFilteredItems();
}

void InventoryListModel::setActiveTab(InventoryTab tab)
{
    if (tab == m_activeTab)
        return;
    m_activeTab = tab;
    m_visibleLimit = kPageSize;
    // Checked items belong to the tab being left, and bulk actions work on checked ids whether or
    // not their rows are shown.
    clearBulkSelection();
    recomputeFilteredItems();
}

void InventoryListModel::setSortOrder(const InventorySortOrder& order)
{
    if (order == m_sortOrder)
        return;
    // Set before resort(), which reads it. Page limit and checked rows are kept.
    m_sortOrder = order;
    Q_EMIT sortOrderChanged();
    resort();
    recomputeFilteredItems();
}

QList<QBInventoryItem*> InventoryListModel::filteredItems() const
{
    // A limit past the end is harmless: 30 matches with a limit of 50 give 30 rows.
    return m_cachedFilteredItems.mid(0, m_visibleLimit);
}

void InventoryListModel::setVisibleLimit(int limit)
{
    m_visibleLimit = limit;
    Q_EMIT filteredItemsChanged();
}

void InventoryListModel::loadMore()
{
    setVisibleLimit(m_visibleLimit + kPageSize);
}

void InventoryListModel::showAll()
{
    // Fixes the limit at the present count; a later search or change of tab puts it back to one
    // page.
    setVisibleLimit(int(m_cachedFilteredItems.size()));
}

QString InventoryListModel::pagingText() const
{
    return tr("Showing %1 of %2").arg(filteredItems().size()).arg(m_cachedFilteredItems.size());
}

QSet<ColumnID> InventoryListModel::visibleColumns() const
{
    return InventoryColumn::visibleColumns(visibleColumnsSetting().value());
}

void InventoryListModel::setColumnVisible(ColumnID column, bool visible)
{
    // Reads the stored set, changes one column and stores it whole. The model keeps no copy, so
    // the setting alone decides what is shown.
    QSet<ColumnID> columns = visibleColumns();
    if (visible)
        columns.insert(column);
    else
        columns.remove(column);
    visibleColumnsSetting().setValue(InventoryColumn::storedJson(columns));
    Q_EMIT visibleColumnsChanged();
}

void InventoryListModel::resetColumns()
{
    visibleColumnsSetting().setValue(QString());
    Q_EMIT visibleColumnsChanged();
}

void InventoryListModel::toggleChecked(const PersistentIdentifier& id)
{
    // remove() answers false when the id was not there, which is the case where it has to be
    // added.
    if (!m_checkedItemIDs.remove(id))
        m_checkedItemIDs.insert(id);
    Q_EMIT checkedItemIDsChanged();
}

void InventoryListModel::setTableSelection(const QSet<PersistentIdentifier>& selection)
{
    // A row that was selected already and has been unmarked since (by its
    // checkbox or "Deselect All") stays unmarked when another row joins.
    const QSet<PersistentIdentifier> joined = selection - m_tableSelection;
    m_tableSelection = selection;
    const qsizetype before = m_checkedItemIDs.size();
    for (const QBInventoryItem* item : filteredItems()) {
        if (joined.contains(item->persistentModelID()))
            m_checkedItemIDs.insert(item->persistentModelID());
    }
    // This method only adds ids, so an equal size means that nothing changed.
    if (m_checkedItemIDs.size() != before)
        Q_EMIT checkedItemIDsChanged();
}

bool InventoryListModel::allFilteredSelected() const
{
    // all_of is true for an empty list, which would offer "Deselect All" with no rows.
    if (m_cachedFilteredItems.isEmpty())
        return false;
    return std::all_of(m_cachedFilteredItems.begin(), m_cachedFilteredItems.end(),
                       [this](const QBInventoryItem* item) { return m_checkedItemIDs.contains(item->persistentModelID()); });
}

void InventoryListModel::clearBulkSelection()
{
    m_checkedItemIDs.clear();
    // Forgetting the table's selection as well makes the next one count as newly joined in full.
    m_tableSelection.clear();
    Q_EMIT tableSelectionCleared();
    Q_EMIT checkedItemIDsChanged();
}

void InventoryListModel::bulkEditCompleted()
{
    clearBulkSelection();
    // Its save is told to the list only when the loop turns: split from the items as they are now.
    m_splitStale = true;
    recomputeFilteredItems();
}

QString InventoryListModel::selectionCountText() const
{
    // Counts all checked ids, including those whose rows the current search hides.
    QString text = tr("%1 selected").arg(m_checkedItemIDs.size());
    if (allFilteredSelected())
        text += tr(" (all)");
    return text;
}

QString InventoryListModel::selectAllTitle() const
{
    if (allFilteredSelected())
        return tr("Deselect All");
    return tr("Select All (%1)").arg(filteredItems().size());
}

void InventoryListModel::toggleSelectAll()
{
    if (allFilteredSelected()) {
        m_checkedItemIDs.clear();
    } else {
        m_checkedItemIDs.clear();
        // Checks just the rows on the page: with 120 matches and a limit of 50, 50 ids are
        // checked, the number the title announces.
        for (const QBInventoryItem* item : filteredItems())
            m_checkedItemIDs.insert(item->persistentModelID());
    }
    Q_EMIT checkedItemIDsChanged();
}

void InventoryListModel::editSelection()
{
    // One checked row opens the normal edit form. If its row is not on the page, the loop finds
    // nothing and the bulk sheet opens instead.
    if (m_checkedItemIDs.size() == 1) {
        const PersistentIdentifier only = *m_checkedItemIDs.cbegin();
        for (QBInventoryItem* item : filteredItems()) {
            if (item->persistentModelID() == only) {
                setEditingItem(item);
                return;
            }
        }
    }
    setActiveSheet(SheetKind::BulkEdit);
}

void InventoryListModel::bulkDelete()
{
    QList<PersistentModel*> marked;
    for (const PersistentIdentifier& id : std::as_const(m_checkedItemIDs)) {
        // The map is keyed by the bare number, so the full identity is compared too. Ids whose
        // item has left the list are skipped.
        if (QBInventoryItem* item = liveItems().value(id.id); item && item->persistentModelID() == id)
            marked.append(item);
    }
    // Must be taken before the items are marked, since a failed save goes back to these values.
    const RecordSnapshot before(marked);
    QStringList names;
    for (PersistentModel* record : std::as_const(marked)) {
        auto* item = static_cast<QBInventoryItem*>(record);
        names.append(item->name());
        item->markDeleted();
    }
    // The toast needs both a successful save and at least one marked item, so deletedItemsText()
    // does not get an empty list.
    if (SaveFeedback::save(m_context, {}, before.restorer(), *m_services.toasts) && !marked.isEmpty())
        m_services.toasts->show(deletedItemsText(names), QStringLiteral("trash"), ToastStyle::Success);
    clearBulkSelection();
}

QString InventoryListModel::bulkDeleteTitle() const
{
    return m_checkedItemIDs.size() == 1 ? tr("Delete 1 item?") : tr("Delete %1 items?").arg(m_checkedItemIDs.size());
}

QString InventoryListModel::bulkDeleteMessage() const
{
    return tr("The items leave the inventory and every list. This action cannot be undone.");
}

QString InventoryListModel::deletedItemsText(const QStringList& names)
{
    // A toast holds one line: the first few names say enough.
    constexpr qsizetype kNamesShown = 3;
    if (names.size() == 1)
        return tr("Deleted \"%1\"").arg(names.first());
    QString shown = QStringList(names.mid(0, kNamesShown)).join(QStringLiteral(", "));
    if (names.size() > kNamesShown)
        shown += QStringLiteral(", …");
    // Five names A to E read "Deleted 5 items: A, B, C, …". The names go in last, so a "%2" inside
    // a name is not taken for a placeholder.
    return tr("Deleted %1 items: %2").arg(names.size()).arg(shown);
}

void InventoryListModel::setShowingNewComponentField(bool showing)
{
    if (showing == m_showingNewComponentField)
        return;
    m_showingNewComponentField = showing;
    Q_EMIT newComponentFieldChanged();
}

void InventoryListModel::cancelNewComponentField()
{
    m_newComponentFieldName.clear();
    setShowingNewComponentField(false);
}

void InventoryListModel::createComponentField()
{
    setShowingNewComponentField(false);
    const QString name = UserInput::trimmed(m_newComponentFieldName);
    // A blank name just closes the alert; no field is made.
    if (name.isEmpty())
        return;
    // Deleted fields count too: the new one always sorts after every field ever made.
    const auto counted = m_context.fetchCount<QBComponentField>();
    // The count becomes the new field's place in the order: with 4 fields made so far it gets 4. A
    // failed count falls back to 0.
    const int count = counted ? counted.value() : 0;
    auto* field = m_context.create<QBComponentField>(name, count, false);
    if (!SaveFeedback::save(m_context, {field}, {}, *m_services.toasts)) {
        // The alert comes back with the name as typed, to try again or cancel.
        setShowingNewComponentField(true);
        return;
    }
    // Cleared only after a successful save, because the failure path shows the typed text again.
    m_newComponentFieldName.clear();
}

void InventoryListModel::setSelectedItem(QBInventoryItem* item)
{
    m_selectedItem = item;
    Q_EMIT selectedItemChanged();
}

void InventoryListModel::setEditingItem(QBInventoryItem* item)
{
    m_editingItem = item;
    Q_EMIT editingItemChanged();
}

void InventoryListModel::editSelectedItem()
{
    // Remembered first, as clearing the selection would lose it. The selection is gone before the
    // edit form is announced.
    QBInventoryItem* item = m_selectedItem;
    setSelectedItem(nullptr);
    setEditingItem(item);
}

void InventoryListModel::openAddForm(bool asComponent)
{
    m_addingAsComponent = asComponent;
    // Both values are in place before the signal, so a listener reads the right kind of form.
    m_showingAddForm = true;
    Q_EMIT addFormChanged();
}

void InventoryListModel::closeAddForm()
{
    m_showingAddForm = false;
    Q_EMIT addFormChanged();
}

void InventoryListModel::setActiveSheet(std::optional<SheetKind> sheet)
{
    if (sheet == m_activeSheet)
        return;
    m_activeSheet = sheet;
    Q_EMIT activeSheetChanged();
}

void InventoryListModel::beginQuantityEdit(QBInventoryItem* item)
{
    // The text is set before the signal, so an editor opened by it starts with the current
    // quantity. Beginning on another row drops the earlier text without saving.
    m_editingQuantityValue = QString::number(item->quantity());
    m_editingQuantityItem = item;
    Q_EMIT editingQuantityItemChanged();
}

void InventoryListModel::setEditingQuantityValue(const QString& value)
{
    m_editingQuantityValue = value;
}

void InventoryListModel::cancelQuantityEdit()
{
    if (!m_editingQuantityItem)
        return;
    m_editingQuantityItem = nullptr;
    Q_EMIT editingQuantityItemChanged();
}

void InventoryListModel::saveInlineQuantity(QBInventoryItem* item)
{
    // A failed save leaves the editor open with the typed text; every other outcome closes it.
    if (InlineQuantitySave::save(m_context, *item, m_editingQuantityValue, m_services)
        != InlineQuantitySave::Outcome::Failed)
        cancelQuantityEdit();
}

QBInventoryItem* InventoryListModel::duplicateItem(QBInventoryItem* item)
{
    // "Bolt" with SKU "B-1" becomes "Bolt (Copy)" with "B-1-COPY" and a quantity of 0, since
    // copying a record adds no stock. The final 0, the reorder quantity, is replaced further down.
    auto* copy = m_context.create<QBInventoryItem>(item->name() + QStringLiteral(" (Copy)"),
                                                   item->sku() + QStringLiteral("-COPY"), 0, item->unitCost(),
                                                   item->reorderPoint(), 0);
    // Imports name the local item they follow by its internal SKU, so the copy needs its own to be
    // told apart from its source.
    copy->setInternalSku(QBInventoryItem::newInternalSku());
    copy->setBarcode(item->barcode());
    copy->setItemDescription(item->itemDescription());
    copy->setLocation(item->location());
    copy->setType(item->type());
    copy->setSalePrice(item->salePrice());
    copy->setCategory(item->category());
    copy->setSubcategory(item->subcategory());
    copy->setIsSerialized(item->isSerialized());
    copy->setIsWholesale(item->isWholesale());
    copy->setIsComponent(item->isComponent());
    copy->setComponentData(item->componentData());
    copy->setReorderQuantity(item->reorderQuantity());
    // Null tells the caller that there is no copy to open.
    if (!SaveFeedback::save(m_context, {copy}, {}, *m_services.toasts))
        return nullptr;
    return copy;
}

bool InventoryListModel::deleteItem(QBInventoryItem* item)
{
    return softDelete(m_context, *item, *m_services.toasts);
}

bool InventoryListModel::softDelete(ModelContext& context, QBInventoryItem& item, ToastManager& toasts)
{
    // Both values are read before markDeleted() so that a failed save can put them back. The
    // rollback refers to the item, which has to exist until the save is done.
    const QString status = item.syncStatusRaw();
    const QDateTime changedLocally = item.lastModifiedLocally();
    item.markDeleted();
    return SaveFeedback::save(context, {}, [&item, status, changedLocally] {
        item.setSyncStatusRaw(status);
        item.setLastModifiedLocally(changedLocally);
    }, toasts);
}

QString InventoryListModel::deleteItemMessage(const QString& name)
{
    return tr("Are you sure you want to delete \"%1\"? This action cannot be undone.").arg(name);
}

QCoro::Task<> InventoryListModel::pushItem(QBInventoryItem* item, QString provider)
{
    // The task outlives the screen: it keeps the context, the item's identity
    // and the services, never the model or a widget.
    const QPointer<ModelContext> context = &m_context;
    const PersistentIdentifier identity = item->persistentModelID();
    // Copied before the wait, because members cannot be read once the model may be gone.
    InventoryFormServices services = m_services;
    SyncManager& manager = *services.syncManager;
    // Held for the length of the push; the release below sets the progress to done and clears the
    // operation text.
    SyncHold hold = manager.takeHold();
    manager.setSyncProgress(0);
    manager.setCurrentOperation(QStringLiteral("Pushing ") + item->name() + QStringLiteral(" to ") + provider
                                + QStringLiteral("..."));
    auto* current = context ? static_cast<QBInventoryItem*>(context->object(identity)) : nullptr;
    const SyncResult result = co_await services.integration.pushSingleItem(current, provider);
    hold.release([](SyncManager& idle) {
        idle.setSyncProgress(1.0);
        idle.setCurrentOperation(std::nullopt);
    });
    if (result.success)
        services.toasts->show(result.summary(), QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    else
        services.toasts->show(result.summary(), QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
}

void InventoryListModel::setItemsToDelete(const QList<QBInventoryItem*>& items)
{
    m_itemsToDelete = items;
    Q_EMIT itemsToDeleteChanged();
}

QString InventoryListModel::deleteAlertTitle() const
{
    if (m_itemsToDelete.size() < 2)
        return tr("Delete Item");
    return tr("Delete %1 Items").arg(m_itemsToDelete.size());
}

QString InventoryListModel::deleteAlertMessage() const
{
    // Also covers an empty list, where calling first() would be invalid; the message then has an
    // empty name.
    if (m_itemsToDelete.size() < 2) {
        return deleteItemMessage(m_itemsToDelete.isEmpty() ? QString() : m_itemsToDelete.first()->name());
    }
    return tr("Are you sure you want to delete %1 items? This action cannot be undone.").arg(m_itemsToDelete.size());
}

void InventoryListModel::confirmDelete()
{
    // The list is emptied before the first deletion, so signals sent meanwhile find nothing
    // pending. Each item is saved on its own, and a failure does not stop the ones after it.
    const QList<QBInventoryItem*> items = std::exchange(m_itemsToDelete, {});
    for (QBInventoryItem* item : items)
        deleteItem(item);
    Q_EMIT itemsToDeleteChanged();
}

void InventoryListModel::cancelDelete()
{
    setItemsToDelete({});
}

void InventoryListModel::printReport() const
{
    // Prints every match of the current tab and search, in list order, not just the rows of the
    // page.
    PrintFeedback::print(PrintService::inventoryReportHTML(m_cachedFilteredItems), QStringLiteral("Inventory Report"),
                         *m_services.toasts);
}
