#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Shopify's Admin API names each object by a global id,
// "gid://shopify/<type>/<number>"; the system keeps only the number.
enum class ShopifyObject { Product, ProductVariant, InventoryItem, Location };

// The prefix of the type followed by the number in decimal.
QString shopifyGID(ShopifyObject type, qint64 number);

// A signed 64-bit number in decimal: an optional "+" or "-", then ASCII
// digits and nothing else; none for anything else, or past the range.
std::optional<qint64> parseShopifyNumber(QStringView text);
// The number after the last "/", as parseShopifyNumber() reads it; none
// when there is no "/". The type before it is not looked at.
std::optional<qint64> parseShopifyGID(QStringView gid);
