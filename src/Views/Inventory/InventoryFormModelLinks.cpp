// The item form's provider links, wholesale link and link to a local item:
// the lists its pickers offer and the reactions to their switches.
#include "Views/Inventory/InventoryFormModel.h"

#include "Models/QBInventoryItem.h"

namespace {

bool matchesSearch(const QBInventoryItem& item, const QString& search)
{
    if (search.isEmpty())
        return true;
    const QString needle = search.toLower();
    return item.name().toLower().contains(needle) || item.sku().toLower().contains(needle);
}

template <typename Predicate>
QList<QBInventoryItem*> itemsWhere(const QList<QBInventoryItem*>& items, const QString& search, Predicate predicate)
{
    QList<QBInventoryItem*> kept;
    for (QBInventoryItem* item : items) {
        if (predicate(*item) && matchesSearch(*item, search))
            kept.append(item);
    }
    return kept;
}

std::optional<QString> locationName(const std::optional<ProviderConfigDTO>& config, const QList<LocationDTO>& locations)
{
    if (!config || !config->locationId || config->locationId->isEmpty())
        return std::nullopt;
    const QString& id = *config->locationId;
    for (const LocationDTO& location : locations) {
        if (location.id == id)
            return location.name.value_or(id);
    }
    return id;
}

}

QList<QBInventoryItem*> InventoryFormModel::availableSquareImports() const
{
    const QBInventoryItem* edited = m_arguments.mode.item();
    return itemsWhere(m_allItems, m_state.squareImportSearch, [edited](const QBInventoryItem& item) {
        const std::optional<QString> link = item.linkedToLocalItemId();
        return item.isSquareImport() && (!link || (edited && *link == edited->sku()));
    });
}

QList<QBInventoryItem*> InventoryFormModel::availableShopifyImports() const
{
    return itemsWhere(m_allItems, m_state.shopifyImportSearch,
                      [](const QBInventoryItem& item) { return item.isShopifyImport(); });
}

QList<QBInventoryItem*> InventoryFormModel::filteredLinkableItems() const
{
    const QBInventoryItem* edited = m_arguments.mode.item();
    return itemsWhere(m_allItems, m_state.wholesaleSearch, [edited](const QBInventoryItem& item) { return &item != edited; });
}

std::optional<QString> InventoryFormModel::shopifyLocationName() const
{
    const IntegrationService& service = *m_services.integrationService;
    return locationName(service.shopifyConfig(), service.shopifyLocations());
}

std::optional<QString> InventoryFormModel::squareLocationName() const
{
    const IntegrationService& service = *m_services.integrationService;
    return locationName(service.squareConfig(), service.squareLocations());
}

QString InventoryFormModel::importSource() const
{
    const QBInventoryItem* edited = m_arguments.mode.item();
    if (edited && edited->isSquareImport())
        return QStringLiteral("Square");
    if (edited && edited->isShopifyImport())
        return QStringLiteral("Shopify");
    return {};
}

QList<QBInventoryItem*> InventoryFormModel::availableLocalItems() const
{
    const QBInventoryItem* edited = m_arguments.mode.item();
    return itemsWhere(m_allItems, m_state.localItemSearch, [edited](const QBInventoryItem& item) {
        return !item.isSquareImport() && !item.isShopifyImport() && &item != edited;
    });
}

void InventoryFormModel::setLinkToSquare(bool on)
{
    m_state.linkToSquare = on;
    if (!on)
        m_state.selectedSquareImport = nullptr;
    Q_EMIT changed();
}

void InventoryFormModel::setLinkToShopify(bool on)
{
    m_state.linkToShopify = on;
    if (!on)
        m_state.selectedShopifyImport = nullptr;
    Q_EMIT changed();
}

void InventoryFormModel::setIsWholesale(bool on)
{
    m_state.isWholesale = on;
    if (!on) {
        m_state.wholesaleLinkedItem = nullptr;
        m_state.noRetailItem = false;
    }
    Q_EMIT changed();
}

void InventoryFormModel::setNoRetailItem(bool on)
{
    m_state.noRetailItem = on;
    if (on)
        m_state.wholesaleLinkedItem = nullptr;
    Q_EMIT changed();
}

void InventoryFormModel::setWholesaleLinkedItem(QBInventoryItem* item)
{
    const bool changedItem = m_state.wholesaleLinkedItem != item;
    m_state.wholesaleLinkedItem = item;
    if (item && changedItem) {
        m_state.unitCostString = item->unitCost().toString();
        m_state.quantity = item->quantity();
        // In this order, so the classification reactions keep all three.
        applyCategory(item->category());
        applySubcategory(item->subcategory());
        m_state.type = item->type().value_or(QString());
    }
    Q_EMIT changed();
}

void InventoryFormModel::setLinkToLocalItem(bool on)
{
    m_state.linkToLocalItem = on;
    if (!on)
        m_state.selectedLocalItem = nullptr;
    Q_EMIT changed();
}
