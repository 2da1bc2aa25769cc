#include "Services/Backup/CatalogRestore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Backup/Format/CategoryDTO.h"
#include "Services/Backup/Format/InventoryItemDTO.h"
#include "Services/Backup/Format/ItemTypeDTO.h"
#include "Services/Backup/Format/SubcategoryDTO.h"

CatalogRestore::CatalogRestore(ModelContext& context, RestoreProgress& progress)
    : m_context(context)
    , m_progress(progress)
{
}

template <typename T>
T* CatalogRestore::insert(std::unique_ptr<T> record)
{
    m_progress.advance();
    return m_context.insert(std::move(record));
}

void CatalogRestore::restoreCategories(const QList<CategoryDTO>& categories,
                                       const QList<SubcategoryDTO>& subcategories,
                                       const QList<ItemTypeDTO>& itemTypes)
{
    for (const CategoryDTO& form : categories)
        m_categories.insert(form.id, insert(form.toModel()));
    for (const SubcategoryDTO& form : subcategories)
        m_subcategories.insert(form.id, insert(form.toModel(restoreMapLookUp(m_categories, form.categoryId))));
    for (const ItemTypeDTO& form : itemTypes) {
        insert(form.toModel(restoreMapLookUp(m_categories, form.categoryId),
                            restoreMapLookUp(m_subcategories, form.subcategoryId)));
    }
}

QList<QBInventoryItem*> CatalogRestore::restoreItems(const QList<InventoryItemDTO>& forms)
{
    QList<QBInventoryItem*> made;
    made.reserve(forms.size());
    m_items.reserve(forms.size());
    for (const InventoryItemDTO& form : forms) {
        QBInventoryItem* item = insert(form.toModel(restoreMapLookUp(m_categories, form.categoryId),
                                                    restoreMapLookUp(m_subcategories, form.subcategoryId)));
        m_items.insert(form.id, item);
        made.append(item);
    }
    // Every item exists by now, so a link may name one later in the file.
    for (const InventoryItemDTO& form : forms) {
        QBInventoryItem* linked = restoreMapLookUp(m_items, form.wholesaleLinkedItemId);
        QBInventoryItem* item = linked ? m_items.value(form.id) : nullptr;
        if (item)
            item->setWholesaleLinkedItem(linked);
    }
    return made;
}
