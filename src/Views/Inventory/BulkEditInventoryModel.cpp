#include "Views/Inventory/BulkEditInventoryModel.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Inventory/InventoryPushRun.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

bool BulkEditState::hasChanges() const
{
    return applyCategory || applySubcategory || applyType || applyLocation || applyReorderPoint || applySalePrice
        || applySyncToSquare || applySyncToGoogle || applySyncToShopify || applyIsComponent;
}

BulkEditInventoryModel::BulkEditInventoryModel(ModelContext& context, QSet<PersistentIdentifier> selectedIDs,
                                               std::function<void()> onComplete, InventoryFormServices services,
                                               QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_selectedIDs(std::move(selectedIDs))
    , m_onComplete(std::move(onComplete))
    , m_services(std::move(services))
{
}

void BulkEditInventoryModel::appear()
{
    m_taxonomy = TaxonomyChoices::fetch(m_context);
}

QString BulkEditInventoryModel::subcategoryLabel(const QBSubcategory& subcategory)
{
    if (const QBCategory* category = subcategory.category())
        return subcategory.name() + QStringLiteral(" (") + category->name() + QStringLiteral(")");
    return subcategory.name();
}

QString BulkEditInventoryModel::headerText() const
{
    return tr("%1 items selected").arg(m_selectedIDs.size());
}

QString BulkEditInventoryModel::applyTitle() const
{
    return tr("Apply to %1 Items").arg(m_selectedIDs.size());
}

void BulkEditInventoryModel::write(QBInventoryItem& item) const
{
    const BulkEditState& s = m_state;
    if (s.applyCategory) {
        item.setCategory(s.selectedCategory);
        if (const QBSubcategory* subcategory = item.subcategory(); subcategory && subcategory->category() != s.selectedCategory)
            item.setSubcategory(nullptr);
    }
    if (s.applySubcategory)
        item.setSubcategory(s.selectedSubcategory);
    if (s.applyType)
        item.setType(s.selectedType.isEmpty() ? std::nullopt : std::optional<QString>(s.selectedType));
    if (s.applyLocation)
        item.setLocation(s.location.isEmpty() ? std::nullopt : std::optional<QString>(s.location));
    if (s.applyReorderPoint)
        item.setReorderPoint(s.reorderPoint);
    if (s.applySalePrice)
        item.setSalePrice(s.salePrice > Decimal(0) ? std::optional<Decimal>(s.salePrice) : std::nullopt);
    if (s.applySyncToSquare)
        item.setSyncToSquare(s.syncToSquare);
    if (s.applySyncToGoogle)
        item.setSyncToGoogle(s.syncToGoogle);
    if (s.applySyncToShopify)
        item.setSyncToShopify(s.syncToShopify);
    if (s.applyIsComponent)
        item.setIsComponent(s.isComponent);
    item.markModified();
}

bool BulkEditInventoryModel::applyChanges()
{
    QList<QBInventoryItem*> found;
    if (const auto live = m_context.fetchLive<QBInventoryItem>()) {
        for (QBInventoryItem* item : live.value()) {
            if (m_selectedIDs.contains(item->persistentModelID()))
                found.append(item);
        }
    }
    if (found.isEmpty()) {
        m_services.toasts->show(tr("No items found to update"), QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
        return false;
    }
    const RecordSnapshot before(QList<PersistentModel*>(found.begin(), found.end()));
    for (QBInventoryItem* item : found)
        write(*item);
    if (!SaveFeedback::save(m_context, {}, before.restorer(), *m_services.toasts))
        return false;
    m_services.toasts->show(tr("Updated %1 items").arg(found.size()), QStringLiteral("checkmark.circle.fill"),
                            ToastStyle::Success);

    QList<PersistentIdentifier> identities;
    bool pushFlag = false;
    for (const QBInventoryItem* item : std::as_const(found)) {
        identities.append(item->persistentModelID());
        pushFlag = pushFlag || item->syncToGoogle() || item->syncToSquare() || item->syncToShopify();
    }
    InventoryPushRun::run(&m_context, identities, pushFlag, m_state.applySalePrice, *m_services.syncManager,
                          m_services.integration);
    if (m_onComplete)
        m_onComplete();
    Q_EMIT finished();
    return true;
}
