#pragma once

#include "Platform/Result.h"
#include "Services/Backup/RestoreLists.h"
#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/RestoreProgress.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class ModelContext;
class QBCategory;
class QBInventoryItem;
class QBSubcategory;
struct CategoryDTO;
struct InventoryItemDTO;
struct ItemTypeDTO;
struct SubcategoryDTO;

// Makes the catalog of a file anew, categories to items, its links rebuilt
// from the file's backup ids: the full restore and the inventory restore
// fill the catalog alike. Each record made counts once on the progress.
// The file's lists are read through `lists`, which must outlive this.
class CatalogRestore {
public:
    CatalogRestore(ModelContext& context, const RestoreLists& lists, RestoreProgress& progress);

    Result<void> restoreCategories(const QList<CategoryDTO>& categories, const QList<SubcategoryDTO>& subcategories,
                                   const QList<ItemTypeDTO>& itemTypes);
    // Writes every item at once, in file order: none is kept as a record,
    // so a catalog of any size costs its rows and a map of their ids.
    // `restored` hears of each item written, those whose backup id a later
    // form took over included. An item's link to another is set once every
    // item is written, so that it may name one later in the file.
    using Restored = std::function<void(const InventoryItemDTO& form, qint64 id)>;
    Result<void> restoreItems(const QList<InventoryItemDTO>& forms, const Restored& restored = {});

    // The store ids of the restored items by backup id.
    const RestoreIds& items() const { return m_items; }
    // The restored item a link field names, loaded into the context; null
    // when the field is absent or names no item.
    QBInventoryItem* item(const std::optional<QString>& id) const;

private:
    template <typename T>
    T* insert(std::unique_ptr<T> record);

    ModelContext& m_context;
    const RestoreLists& m_lists;
    RestoreProgress& m_progress;
    RestoreMap<QBCategory> m_categories;
    RestoreMap<QBSubcategory> m_subcategories;
    RestoreIds m_items;
};
