#pragma once

#include <QString>

// Whether `shop` is a Shopify store's own host name: lower-case letters,
// digits and hyphens (not first), then ".myshopify.com", and nothing else.
// The store's access token and the app's secret go to no other host.
bool isShopifyShopHost(const QString& shop);
