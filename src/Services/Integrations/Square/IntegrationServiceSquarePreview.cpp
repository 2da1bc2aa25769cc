#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/ImportMatch.h"
#include "Services/Integrations/Square/SquareStockCount.h"

#include <QHash>

namespace {

// The price and stock of the local item standing for a variation.
struct SquareLinkedFigures {
    std::optional<Decimal> salePrice;
    qint64 quantity = 0;
};

// Every local item linked to a variation, read at once: a lookup per
// variation would cost a scan of the items each. Of several items on one
// variation the first counts.
Result<QHash<QString, SquareLinkedFigures>> squareLinkedFigures(ModelContext& context)
{
    const auto rows = context.fetchValues(
        ImportMatch::candidates({FieldCondition::notEqual(QBInventoryItem::SquareVariationId, Value())}),
        {QBInventoryItem::SquareVariationId, QBInventoryItem::SalePrice, QBInventoryItem::Quantity});
    if (!rows)
        return rows.error();
    const ValueRows& values = rows.value();
    QHash<QString, SquareLinkedFigures> linked;
    linked.reserve(values.size());
    for (qsizetype row = 0; row < values.size(); ++row) {
        const QString variationId = values.get<QString>(row, 0);
        if (linked.contains(variationId))
            continue;
        SquareLinkedFigures figures;
        if (!values.isAbsent(row, 1))
            figures.salePrice = values.get<Decimal>(row, 1);
        figures.quantity = values.get<qint64>(row, 2);
        linked.insert(variationId, figures);
    }
    return linked;
}

// The item's name, and the variation's after " — " unless it is the one
// Square names "Regular" or it has none.
QString squareRowName(const SquareCatalogObject& item, const SquareCatalogObject& variation)
{
    const QString itemName = item.itemData->name.value_or(QStringLiteral("Unknown"));
    const std::optional<QString> variationName =
        variation.itemVariationData ? variation.itemVariationData->name : std::nullopt;
    if (!variationName || variationName->isEmpty() || *variationName == u"Regular")
        return itemName;
    return itemName + QStringLiteral(" — ") + *variationName;
}

// The counts read at the chosen location; none when they could not be.
using SquareCounts = std::optional<QMap<QString, Decimal>>;

ImportPreviewItem squarePreviewRow(const SquareCatalogObject& item, const SquareCatalogObject& variation,
                                   bool excluded, const SquareCounts& counts)
{
    const std::optional<SquareItemVariationData>& data = variation.itemVariationData;
    ImportPreviewItem row;
    row.id = variation.id;
    row.name = squareRowName(item, variation);
    row.sku = data ? data->sku.value_or(QString()) : QString();
    // Square's amounts are in the currency's smallest unit, read as cents
    // whatever the currency.
    if (data && data->priceMoney)
        row.price = Decimal::divide(Decimal(data->priceMoney->amount), Decimal(100));
    // A variation Square counts nothing for at the location has no count,
    // which is known; one whose count could not be read is unknown.
    row.quantityUnknown = !counts;
    if (counts) {
        if (const auto count = counts->constFind(variation.id); count != counts->cend()) {
            row.quantity = SquareStockCount::whole(*count);
            if (!row.quantity)
                row.fractionalQuantity = *count;
        }
    }
    row.barcode = data ? data->upc : std::nullopt;
    row.source = QStringLiteral("square");
    row.selected = !excluded;
    row.importBarcode = true;
    row.squareCatalogItemId = item.id;
    row.squareVariationId = variation.id;
    return row;
}

bool isLiveSquareItem(const SquareCatalogObject& object)
{
    return !object.isDeleted.value_or(false);
}

}

QCoro::Task<QList<ImportPreviewItem>> IntegrationService::fetchSquarePreview()
{
    const QString provider = QStringLiteral("square");
    std::optional<QString> token = co_await refreshSquareTokenIfNeeded();
    if (!token) {
        const ProviderToken resolved = co_await resolveProviderToken(provider);
        if (resolved.token.isEmpty())
            co_return {};
        token = resolved.token;
    }
    if (!m_container)
        co_return {};
    const QString baseURL = squareBaseURL();
    QSet<QString> excluded;
    for (const ExclusionDTO& exclusion : getExclusions(provider))
        excluded.insert(exclusion.externalId);

    const ProviderResult<QList<SquareCatalogObject>> catalog = co_await fetchSquareCatalogItems(baseURL, *token);
    if (!catalog) {
        setErrorMessage(provider, previewFailed(catalog.error().description()));
        co_return {};
    }
    QList<const SquareCatalogObject*> live;
    QStringList variationIds;
    for (const SquareCatalogObject& item : catalog.value()) {
        if (!isLiveSquareItem(item))
            continue;
        live.append(&item);
        if (item.itemData && item.itemData->variations) {
            for (const SquareCatalogObject& variation : *item.itemData->variations)
                variationIds.append(variation.id);
        }
    }
    // Rows whose counts could not be read still stand, marked so: an import
    // must not take their stock for 0.
    SquareCounts counts;
    if (const std::optional<QString> location = chosenSquareLocation(); location && !variationIds.isEmpty()) {
        ProviderResult<QMap<QString, Decimal>> read =
            co_await fetchSquareStockCounts(baseURL, *token, variationIds, *location);
        if (read)
            counts = std::move(read).value();
        else
            setErrorMessage(QStringLiteral("Stock counts could not be read: ") + read.error().description());
    }
    if (!m_container)
        co_return {};
    // Read only, and dropped with the preview.
    ModelContext context(*m_container);
    const Result<QHash<QString, SquareLinkedFigures>> linked = squareLinkedFigures(context);
    if (!linked) {
        setErrorMessage(provider, previewFailed(linked.error().message));
        co_return {};
    }

    const Result<ImportMatch::SkuIndex> skus = ImportMatch::SkuIndex::read(
        context, {QBInventoryItem::SquareCatalogItemId, QBInventoryItem::SquareVariationId});
    if (!skus) {
        setErrorMessage(provider, previewFailed(skus.error().message));
        co_return {};
    }
    QList<ImportPreviewItem> rows;
    rows.reserve(variationIds.size());
    for (const SquareCatalogObject* item : std::as_const(live)) {
        if (!item->itemData || !item->itemData->variations)
            continue;
        const bool isExcluded = excluded.contains(item->id);
        for (const SquareCatalogObject& variation : *item->itemData->variations) {
            ImportPreviewItem row = squarePreviewRow(*item, variation, isExcluded, counts);
            const auto match = linked.value().constFind(variation.id);
            row.isNew = match == linked.value().cend();
            if (!row.isNew) {
                row.existingPrice = match->salePrice;
                row.existingQuantity = match->quantity;
            } else {
                ImportMatch::offerBySku(row, skus.value());
            }
            rows.append(std::move(row));
        }
    }
    co_return rows;
}
