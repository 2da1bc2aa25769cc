#include "Services/Integrations/Shopify/ShopifyVariant.h"

#include "Platform/JsonField.h"

#include <QRegularExpression>

ShopifyVariant ShopifyVariant::decode(JsonReplyReader& reader)
{
    // The id is read as a required member, the others as optional, so a variant without a SKU or
    // barcode still decodes. Keys must stay the same as in toJson.
    ShopifyVariant variant;
    variant.id = reader.integer("id");
    variant.sku = reader.optionalText("sku");
    variant.price = reader.optionalText("price");
    variant.barcode = reader.optionalText("barcode");
    variant.inventoryQuantity = reader.optionalInteger("inventory_quantity");
    variant.inventoryItemId = reader.optionalInteger("inventory_item_id");
    return variant;
}

JsonReplyReader::Json ShopifyVariant::toJson() const
{
    JsonReplyReader::Json object = JsonReplyReader::Json::object();
    object["id"] = id;
    JsonField::putPresent(object, "sku", sku);
    JsonField::putPresent(object, "price", price);
    JsonField::putPresent(object, "barcode", barcode);
    JsonField::putPresent(object, "inventory_quantity", inventoryQuantity);
    JsonField::putPresent(object, "inventory_item_id", inventoryItemId);
    return object;
}

QString ShopifyVariant::placeholderSku(qint64 variantId)
{
    // Variant 42 gets "SHPFY-42". isPlaceholderSku matches this exact form, so the two change
    // together.
    return QStringLiteral("SHPFY-") + QString::number(variantId);
}

bool ShopifyVariant::isPlaceholderSku(const QString& sku)
{
    // Digits must follow the prefix to the end, so "SHPFY-42A" counts as a real SKU.
    static const QRegularExpression placeholder(QStringLiteral("^SHPFY-[0-9]+$"));
    return placeholder.match(sku).hasMatch();
}
