#pragma once

#include "Services/Backup/RestoreMap.h"
#include "Services/Backup/RestoreProgress.h"

#include <QList>

#include <memory>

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
class CatalogRestore {
public:
    CatalogRestore(ModelContext& context, RestoreProgress& progress);

    void restoreCategories(const QList<CategoryDTO>& categories, const QList<SubcategoryDTO>& subcategories,
                           const QList<ItemTypeDTO>& itemTypes);
    // Every item made, in file order, those whose backup id a later form
    // took over included.
    QList<QBInventoryItem*> restoreItems(const QList<InventoryItemDTO>& forms);

    const RestoreMap<QBInventoryItem>& items() const { return m_items; }

private:
    template <typename T>
    T* insert(std::unique_ptr<T> record);

    ModelContext& m_context;
    RestoreProgress& m_progress;
    RestoreMap<QBCategory> m_categories;
    RestoreMap<QBSubcategory> m_subcategories;
    RestoreMap<QBInventoryItem> m_items;
};
