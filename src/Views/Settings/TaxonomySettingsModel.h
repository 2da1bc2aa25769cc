#pragma once

#include "Views/Settings/TaxonomyLevel.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>

#include <array>

struct ChangeSet;
class ModelContext;
class QBItemType;
class QBSubcategory;

// One header of the subcategory list and the subcategories under it.
struct SubcategoryGroup {
    QString name;
    QList<QBSubcategory*> subcategories;
};

// What the taxonomy screen does, without widgets: the live categories,
// subcategories and item types, and adding, renaming and soft-deleting them.
// Names sort by plain code-point order (capitals first), equal names in the
// store's order. Every change is saved at once; a failed save tells the user
// and leaves the typed text where it was.
class TaxonomySettingsModel : public QObject {
    Q_OBJECT

public:
    explicit TaxonomySettingsModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                   QObject* parent = nullptr);

    QList<QBCategory*> categories() const;
    QList<QBSubcategory*> subcategories() const;
    QList<QBItemType*> itemTypes() const;
    QList<PersistentModel*> records(TaxonomyLevel level) const;
    // Grouped by the linked category's name, deleted or not; "Uncategorized"
    // sorts among the names.
    QList<SubcategoryGroup> subcategoryGroups() const;

    static QString nameOf(const PersistentModel& record);
    // Every linked item, soft-deleted ones included.
    static int itemCount(const PersistentModel& record);
    // An item type's category, shown as its badge even when deleted.
    static QBCategory* categoryOf(const PersistentModel& record);

    TaxonomyLevelState& state(TaxonomyLevel level) { return m_states[size_t(level)]; }
    const TaxonomyLevelState& state(TaxonomyLevel level) const { return m_states[size_t(level)]; }

    bool canAdd(TaxonomyLevel level) const;
    bool add(TaxonomyLevel level);

    void startRename(TaxonomyLevel level, PersistentModel* record);
    bool saveRename(TaxonomyLevel level, PersistentModel* record);
    void cancelRename(TaxonomyLevel level);

    void askToDelete(TaxonomyLevel level, PersistentModel* record);
    QString deleteTitle(TaxonomyLevel level) const;
    QString deleteMessage(TaxonomyLevel level) const;
    bool confirmDelete(TaxonomyLevel level);
    void cancelDelete(TaxonomyLevel level);

Q_SIGNALS:
    // The lists or a level's screen state changed: redraw.
    void changed();

private:
    void onObjectsChanged(const ChangeSet& changes);

    ModelContext& m_context;
    ToastManager& m_toasts;
    std::array<TaxonomyLevelState, 3> m_states;
};
