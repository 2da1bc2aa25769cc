#include "Services/Integrations/Shopify/ShopifyShopHost.h"

#include <QRegularExpression>

bool isShopifyShopHost(const QString& shop)
{
    // Anchored as a whole: "$" alone would let a trailing line feed through.
    static const QRegularExpression host(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z0-9][a-z0-9-]*\\.myshopify\\.com")));
    return host.match(shop).hasMatch();
}
