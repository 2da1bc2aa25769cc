/*
 * Turns the catalog forms of a backup into stored records and rebuilds the links between them.
 * Categories and subcategories are kept in maps from backup id to record, through which later
 * forms find what they name. Items go in as rows, a batch at a time, and leave only a map from
 * backup id to store id. restoreCategories has to run before restoreItems, which looks up each
 * item's category and subcategory in the maps it fills.
 */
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

CatalogRestore::CatalogRestore(ModelContext& context, const RestoreLists& lists, RestoreProgress& progress)
    : m_context(context)
    , m_lists(lists)
    , m_progress(progress)
{
}

template <typename T>
T* CatalogRestore::insert(std::unique_ptr<T> record)
{
    // Counts records made one at a time; restoreItems does not come through here and advances the
    // progress for each row itself.
    m_progress.advance();
    return m_context.insert(std::move(record));
}

Result<void> CatalogRestore::restoreCategories(const QList<CategoryDTO>& categories,
                                               const QList<SubcategoryDTO>& subcategories,
                                               const QList<ItemTypeDTO>& itemTypes)
{
    auto made = m_lists.forEach(categories, [this](const CategoryDTO& form, qsizetype) {
        m_categories.insert(form.id, insert(form.toModel()));
    });
    if (!made)
        return made;
    // Subcategories come after all categories and before the item types, because each form's links
    // are looked up among the records already made.
    made = m_lists.forEach(subcategories, [this](const SubcategoryDTO& form, qsizetype) {
        m_subcategories.insert(form.id, insert(form.toModel(restoreMapLookUp(m_categories, form.categoryId))));
    });
    if (!made)
        return made;
    return m_lists.forEach(itemTypes, [this](const ItemTypeDTO& form, qsizetype) {
        insert(form.toModel(restoreMapLookUp(m_categories, form.categoryId),
                            restoreMapLookUp(m_subcategories, form.subcategoryId)));
    });
}

Result<void> CatalogRestore::restoreItems(const QList<InventoryItemDTO>& forms, const Restored& restored)
{
    // What the items link to is written first.
    if (auto written = m_context.savePart(QBInventoryItem::entity()); !written)
        return written;
    m_items.reserve(m_lists.count(forms));
    QList<std::pair<QString, QString>> wholesaleLinks;
    auto made = m_lists.forEachBatch(forms, [&](const QList<InventoryItemDTO>& batch, qsizetype) -> Result<void> {
        std::vector<qint64> ids;
        ids.reserve(size_t(batch.size()));
        auto written = m_context.insertAtOnce<QBInventoryItem>(
            batch.size(),
            [&](QBInventoryItem& item, ModelContext::RowLinks& links, qsizetype index) {
                const InventoryItemDTO& form = batch.at(index);
                form.fill(item);
                links.set(QBInventoryItem::Category, restoreMapLookUp(m_categories, form.categoryId));
                links.set(QBInventoryItem::Subcategory, restoreMapLookUp(m_subcategories, form.subcategoryId));
                // No linked item yet: the one named may stand later in the file and have no store
                // id. The loop after the batches sets it.
                links.setStored(QBInventoryItem::WholesaleLinkedItem, 0);
                m_progress.advance();
            },
            &ids);
        if (!written)
            return written;
        for (qsizetype index = 0; index < batch.size(); ++index) {
            const InventoryItemDTO& form = batch.at(index);
            // The ids stand in the order of the batch, so the id at an index belongs to the form
            // at that index.
            m_items.insert(form.id, ids[size_t(index)]);
            if (form.wholesaleLinkedItemId)
                wholesaleLinks.append({form.id, *form.wholesaleLinkedItemId});
            if (restored)
                restored(form, ids[size_t(index)]);
        }
        return {};
    });
    if (!made)
        return made;
    for (const auto& [id, linkedId] : std::as_const(wholesaleLinks)) {
        // The linked item is looked up first, and the item that names it is loaded only if that
        // one exists. A link to an id the file does not hold is thus dropped without failing the
        // restore.
        QBInventoryItem* linked = item(linkedId);
        QBInventoryItem* wholesale = linked ? item(id) : nullptr;
        if (wholesale)
            wholesale->setWholesaleLinkedItem(linked);
    }
    return {};
}

QBInventoryItem* CatalogRestore::item(const std::optional<QString>& id) const
{
    // An absent id counts as 0, and only ids above 0 are loaded.
    const qint64 stored = id ? m_items.value(*id) : 0;
    return stored > 0 ? m_context.object<QBInventoryItem>(stored) : nullptr;
}
