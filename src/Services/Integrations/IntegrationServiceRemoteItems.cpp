#include "Services/Integrations/IntegrationService.h"

namespace {

QList<ExclusionDTO> shopifyExclusionCandidates(const QList<ShopifyProduct>& products)
{
    QList<ExclusionDTO> candidates;
    for (const ShopifyProduct& product : products) {
        for (const ShopifyVariant& variant : product.variants)
            candidates.append({QString::number(product.id), product.variantTitle(variant)});
    }
    return candidates;
}

// Named by the item and its first variation's SKU; deleted flags and later
// variations are not looked at.
QList<ExclusionDTO> squareExclusionCandidates(const QList<SquareCatalogObject>& objects)
{
    QList<ExclusionDTO> candidates;
    for (const SquareCatalogObject& object : objects) {
        if (!object.itemData)
            continue;
        QString name = object.itemData->name.value_or(QStringLiteral("Unknown"));
        const auto& variations = object.itemData->variations;
        if (variations && !variations->isEmpty() && variations->constFirst().itemVariationData) {
            const QString sku = variations->constFirst().itemVariationData->sku.value_or(QString());
            if (!sku.isEmpty())
                name += QStringLiteral(" (") + sku + u')';
        }
        candidates.append({object.id, name});
    }
    return candidates;
}

}

QCoro::Task<std::optional<QList<ExclusionDTO>>> IntegrationService::fetchAllRemoteItems(QString provider)
{
    if (provider == u"shopify") {
        const ProviderToken access = co_await resolveProviderToken(provider);
        if (access.token.isEmpty() || access.shopDomain.value_or(QString()).isEmpty())
            co_return std::nullopt;
        const ProviderResult<QList<ShopifyProduct>> products =
            co_await fetchShopifyProducts(*access.shopDomain, access.token);
        if (!products)
            co_return std::nullopt;
        co_return shopifyExclusionCandidates(products.value());
    }
    if (provider == u"square") {
        // A renewed direct-mode token is used as it comes.
        std::optional<QString> token = co_await refreshSquareTokenIfNeeded();
        if (!token) {
            const ProviderToken access = co_await resolveProviderToken(provider);
            if (access.token.isEmpty())
                co_return std::nullopt;
            token = access.token;
        }
        const ProviderResult<QList<SquareCatalogObject>> objects =
            co_await fetchSquareCatalogItems(squareBaseURL(), *token);
        if (!objects)
            co_return std::nullopt;
        co_return squareExclusionCandidates(objects.value());
    }
    co_return QList<ExclusionDTO>();
}
