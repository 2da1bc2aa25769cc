/*
 * Fetches the taxonomy records from the store on each call and keeps no list of its own. What it
 * does keep is one state per level, with the typed names, the chosen category and the records
 * being renamed or deleted. Its own edits change a record, save through SaveFeedback and then tell
 * the screen to redraw. Changes reported by the context take another way in, onObjectsChanged(),
 * which first drops state pointing to records no longer listed.
 */
#include "Views/Settings/TaxonomySettingsModel.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QMap>

#include <algorithm>

namespace {

// Plain code-point order, so "Zinc" comes before "amp"; a stable sort keeps
// records of equal names in the store's order.
template <typename T>
QList<T*> liveByName(ModelContext& context)
{
    auto found = context.fetchLive(FetchDescriptor<T>{});
    // To the callers a failed fetch looks the same as a store without records.
    if (!found)
        return {};
    QList<T*> records = found.value();
    std::stable_sort(records.begin(), records.end(), [](const T* a, const T* b) { return a->name() < b->name(); });
    return records;
}

template <typename T>
QList<PersistentModel*> erased(const QList<T*>& records)
{
    // A QList of derived pointers does not convert to a QList of base pointers, so the elements
    // are converted one by one into a new list.
    return {records.cbegin(), records.cend()};
}

// Compares descriptors by address, so entity() has to return the same object for a type each time.
// A match is what justifies the static casts in itemCount() and categoryOf().
bool is(const PersistentModel& record, const EntityDescriptor& entity)
{
    return &record.entity() == &entity;
}

// The cast is unchecked: the record's class must derive from SyncableModel.
SyncableModel& syncable(PersistentModel& record)
{
    return static_cast<SyncableModel&>(record);
}

// The texts the model keeps for the screen; lupdate reads them from here.
const char* const kUncategorized = QT_TRANSLATE_NOOP("TaxonomySettingsModel", "Uncategorized");

}

TaxonomySettingsModel::TaxonomySettingsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &TaxonomySettingsModel::onObjectsChanged);
}

QList<QBCategory*> TaxonomySettingsModel::categories() const
{
    return liveByName<QBCategory>(m_context);
}

QList<QBSubcategory*> TaxonomySettingsModel::subcategories() const
{
    return liveByName<QBSubcategory>(m_context);
}

QList<QBItemType*> TaxonomySettingsModel::itemTypes() const
{
    return liveByName<QBItemType>(m_context);
}

QList<PersistentModel*> TaxonomySettingsModel::records(TaxonomyLevel level) const
{
    switch (level) {
    case TaxonomyLevel::Categories:
        return erased(categories());
    case TaxonomyLevel::Subcategories:
        return erased(subcategories());
    case TaxonomyLevel::ItemTypes:
        return erased(itemTypes());
    }
    return {};
}

// Groups by name and not by record, so categories of the same name share a header. The
// subcategories arrive sorted and are appended in that order: Anchors and Bolts under Hardware and
// Cable without a category give Hardware with Anchors and Bolts, then Uncategorized with Cable.
QList<SubcategoryGroup> TaxonomySettingsModel::subcategoryGroups() const
{
    const QString uncategorized = tr(kUncategorized);
    // QMap orders its keys by QString's operator<: the same code-point order.
    QMap<QString, QList<QBSubcategory*>> groups;
    for (QBSubcategory* subcategory : subcategories()) {
        const QBCategory* category = subcategory->category();
        groups[category ? category->name() : uncategorized].append(subcategory);
    }
    QList<SubcategoryGroup> ordered;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        ordered.append({it.key(), it.value()});
    return ordered;
}

QString TaxonomySettingsModel::nameOf(const PersistentModel& record)
{
    // std::get throws if the field holds something other than a QString.
    return std::get<QString>(record.value(TaxonomyFields::Name));
}

int TaxonomySettingsModel::itemCount(const PersistentModel& record)
{
    if (is(record, QBCategory::entity()))
        return int(static_cast<const QBCategory&>(record).items().size());
    if (is(record, QBSubcategory::entity()))
        return int(static_cast<const QBSubcategory&>(record).items().size());
    return 0;
}

QBCategory* TaxonomySettingsModel::categoryOf(const PersistentModel& record)
{
    if (is(record, QBItemType::entity()))
        return static_cast<const QBItemType&>(record).category();
    if (is(record, QBSubcategory::entity()))
        return static_cast<const QBSubcategory&>(record).category();
    return nullptr;
}

bool TaxonomySettingsModel::canAdd(TaxonomyLevel level) const
{
    const TaxonomyLevelState& current = state(level);
    if (UserInput::isBlank(current.newName))
        return false;
    // A subcategory cannot be added without a category, while an item type may go without one.
    return level != TaxonomyLevel::Subcategories || current.chosenCategory;
}

bool TaxonomySettingsModel::add(TaxonomyLevel level)
{
    if (!canAdd(level))
        return false;
    TaxonomyLevelState& current = state(level);
    const QString name = UserInput::trimmed(current.newName);
    PersistentModel* added = nullptr;
    switch (level) {
    case TaxonomyLevel::Categories:
        added = m_context.create<QBCategory>(name);
        break;
    case TaxonomyLevel::Subcategories:
        added = m_context.create<QBSubcategory>(name, current.chosenCategory);
        break;
    case TaxonomyLevel::ItemTypes:
        added = m_context.create<QBItemType>(name, current.chosenCategory, nullptr);
        break;
    }
    const bool saved = SaveFeedback::save(m_context, {added}, {}, m_toasts);
    // The chosen category stays, so several names can be added under it in a row. After a failure
    // the name stays too, ready for another try.
    if (saved)
        current.newName.clear();
    Q_EMIT changed();
    return saved;
}

// A level has one rename at a time: starting another replaces both the record and the text typed
// so far.
void TaxonomySettingsModel::startRename(TaxonomyLevel level, PersistentModel* record)
{
    TaxonomyLevelState& current = state(level);
    current.editing = record;
    current.editName = nameOf(*record);
    Q_EMIT changed();
}

bool TaxonomySettingsModel::saveRename(TaxonomyLevel level, PersistentModel* record)
{
    TaxonomyLevelState& current = state(level);
    const QString name = UserInput::trimmed(current.editName);
    if (name.isEmpty())
        return false;
    // Has to be taken before setValue(), while the record still holds the old name that the
    // restorer needs.
    const RecordSnapshot before({record});
    record->setValue(TaxonomyFields::Name, name);
    syncable(*record).markModified();
    // Returns with editing and editName untouched and without changed(), so the open rename row
    // keeps its text.
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return false;
    current.editing = nullptr;
    Q_EMIT changed();
    return true;
}

void TaxonomySettingsModel::cancelRename(TaxonomyLevel level)
{
    // editName may keep its old text, since startRename() overwrites it.
    state(level).editing = nullptr;
    Q_EMIT changed();
}

// Emits no changed(), as a pending deletion alters nothing in the lists.
void TaxonomySettingsModel::askToDelete(TaxonomyLevel level, PersistentModel* record)
{
    state(level).toDelete = record;
}

QString TaxonomySettingsModel::deleteTitle(TaxonomyLevel level) const
{
    switch (level) {
    case TaxonomyLevel::Categories:
        return tr("Delete Category");
    case TaxonomyLevel::Subcategories:
        return tr("Delete Subcategory");
    case TaxonomyLevel::ItemTypes:
        return tr("Delete Item Type");
    }
    return {};
}

QString TaxonomySettingsModel::deleteMessage(TaxonomyLevel level) const
{
    const PersistentModel* record = state(level).toDelete;
    // Without a pending record the message is still built, with an empty name.
    const QString name = record ? nameOf(*record) : QString();
    if (level == TaxonomyLevel::Categories)
        return tr("Delete \"%1\"? Items will become uncategorized.").arg(name);
    return tr("Delete \"%1\"?").arg(name);
}

bool TaxonomySettingsModel::confirmDelete(TaxonomyLevel level)
{
    TaxonomyLevelState& current = state(level);
    // Takes the pending record out first, so a second call finds null and returns false. After a
    // failed save the deletion has to be asked for again.
    PersistentModel* record = std::exchange(current.toDelete, nullptr);
    if (!record)
        return false;
    const RecordSnapshot before({record});
    // Soft deletion only: links to the record stay, so its subcategories keep
    // their group and item types their badge.
    syncable(*record).markDeleted();
    const bool saved = SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    // Closes the rename of the record just deleted; a rename of another record goes on.
    if (saved && current.editing == record)
        current.editing = nullptr;
    Q_EMIT changed();
    return saved;
}

void TaxonomySettingsModel::cancelDelete(TaxonomyLevel level)
{
    state(level).toDelete = nullptr;
}

void TaxonomySettingsModel::onObjectsChanged(const ChangeSet& changes)
{
    // Inventory items count as well, because the rows show how many items are linked.
    if (!changes.touches(QBCategory::entity()) && !changes.touches(QBSubcategory::entity())
        && !changes.touches(QBItemType::entity()) && !changes.touches(QBInventoryItem::entity()))
        return;
    // A category deleted or removed elsewhere leaves the pickers.
    const QList<QBCategory*> live = categories();
    // contains() compares addresses without reading the objects, so even a pointer to a record
    // that is gone can be tested.
    for (TaxonomyLevelState& current : m_states) {
        if (current.chosenCategory && !live.contains(current.chosenCategory))
            current.chosenCategory = nullptr;
    }
    // The same test for the records being renamed or deleted, against their own level's list. It
    // has to come before changed(), because the redraw reads these states.
    for (TaxonomyLevel level : {TaxonomyLevel::Categories, TaxonomyLevel::Subcategories, TaxonomyLevel::ItemTypes}) {
        TaxonomyLevelState& current = state(level);
        const QList<PersistentModel*> listed = records(level);
        if (current.editing && !listed.contains(current.editing))
            current.editing = nullptr;
        if (current.toDelete && !listed.contains(current.toDelete))
            current.toDelete = nullptr;
    }
    Q_EMIT changed();
}
