#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Integrations/ImportMatch.h"

namespace {

// The store writes money with a period whatever the shop's locale ("19.99");
// text that is no such number, or one too large to reckon with, gives none.
std::optional<Decimal> shopifyPrice(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const std::optional<Decimal> price = Decimal::fromString(*text);
    return price && price->fitsArithmetic() ? price : std::nullopt;
}

// The first local item standing for the variant, as its price and stock:
// one row, or none when no item does.
Result<ValueRows> linkedFigures(ModelContext& context, qint64 variantId)
{
    FetchDescriptor<QBInventoryItem> linked =
        ImportMatch::candidates({FieldCondition::equal(QBInventoryItem::ShopifyVariantId, variantId)});
    linked.limit = 1;
    return context.fetchValues(linked, {QBInventoryItem::SalePrice, QBInventoryItem::Quantity});
}

// The variant's on-hand count at the location a push sets stock at, so an
// import moves local stock by what changed there alone; none where the
// location does not stock it, which changes nothing.
std::optional<qint64> countAtLocation(const QHash<qint64, qint64>& levels, const ShopifyVariant& variant)
{
    if (!variant.inventoryItemId)
        return std::nullopt;
    const auto level = levels.constFind(*variant.inventoryItemId);
    return level == levels.cend() ? std::nullopt : std::optional(*level);
}

ImportPreviewItem shopifyPreviewRow(const ShopifyProduct& product, const ShopifyVariant& variant, bool excluded,
                                    const QHash<qint64, qint64>& levels)
{
    const QString variantId = QString::number(variant.id);
    ImportPreviewItem row;
    row.id = variantId;
    row.name = product.variantTitle(variant);
    row.sku = variant.sku.value_or(ShopifyVariant::placeholderSku(variant.id));
    row.price = shopifyPrice(variant.price);
    row.quantity = countAtLocation(levels, variant);
    row.barcode = variant.barcode;
    row.source = QStringLiteral("shopify");
    row.selected = !excluded;
    row.shopifyProductId = product.id;
    row.shopifyInventoryItemId = variant.inventoryItemId;
    return row;
}

}

QCoro::Task<QList<ImportPreviewItem>> IntegrationService::fetchShopifyPreview()
{
    const QString provider = QStringLiteral("shopify");
    const ProviderToken access = co_await resolveProviderToken(provider);
    if (access.token.isEmpty() || !m_container || access.shopDomain.value_or(QString()).isEmpty())
        co_return {};
    QSet<QString> excluded;
    for (const ExclusionDTO& exclusion : getExclusions(provider))
        excluded.insert(exclusion.externalId);

    const ProviderResult<QList<ShopifyProduct>> products = co_await fetchShopifyProducts(*access.shopDomain, access.token);
    if (!products) {
        setErrorMessage(provider, previewFailed(products.error().description()));
        co_return {};
    }
    if (!m_container)
        co_return {};
    // Read only, and dropped with the preview.
    ModelContext context(*m_container);
    const std::optional<qint64> location = co_await chosenShopifyLocation(context, *access.shopDomain, access.token);
    ProviderResult<QHash<qint64, qint64>> levels = QHash<qint64, qint64>();
    if (location)
        levels = co_await fetchShopifyLevels(*access.shopDomain, access.token, *location);
    if (!levels) {
        setErrorMessage(provider, previewFailed(levels.error().description()));
        co_return {};
    }
    const Result<ImportMatch::SkuIndex> skus = ImportMatch::SkuIndex::read(context, {QBInventoryItem::ShopifyVariantId});
    if (!skus) {
        setErrorMessage(provider, previewFailed(skus.error().message));
        co_return {};
    }
    QList<ImportPreviewItem> rows;
    for (const ShopifyProduct& product : products.value()) {
        const bool isExcluded = excluded.contains(QString::number(product.id));
        for (const ShopifyVariant& variant : product.variants) {
            const Result<ValueRows> linked = linkedFigures(context, variant.id);
            if (!linked) {
                setErrorMessage(provider, previewFailed(linked.error().message));
                co_return {};
            }
            ImportPreviewItem row = shopifyPreviewRow(product, variant, isExcluded, levels.value());
            const ValueRows& figures = linked.value();
            row.isNew = figures.isEmpty();
            if (!row.isNew) {
                if (!figures.isAbsent(0, 0))
                    row.existingPrice = figures.get<Decimal>(0, 0);
                row.existingQuantity = figures.get<qint64>(0, 1);
            } else if (variant.sku) {
                ImportMatch::offerBySku(row, skus.value());
            }
            rows.append(std::move(row));
        }
    }
    co_return rows;
}
