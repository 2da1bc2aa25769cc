/*
 * Names a product's variants for display and maps the product to and from JSON. decode() and
 * toJson() use the same four keys, so a key changed in one must change in the other.
 */
#include "Services/Integrations/Shopify/ShopifyProduct.h"

#include "Platform/JsonField.h"

QString ShopifyProduct::variantTitle(const ShopifyVariant& variant) const
{
    // A variant with an empty SKU has no name to add: " — " alone would
    // trail the title.
    if (variants.size() < 2 || (variant.sku && variant.sku->isEmpty()))
        return title;
    // For the title "Mug", SKU "M-1" gives "Mug — M-1"; without a SKU, variant 7 gives "Mug —
    // Variant 7".
    return title + QStringLiteral(" — ")
           + (variant.sku ? *variant.sku : QStringLiteral("Variant ") + QString::number(variant.id));
}

ShopifyProduct ShopifyProduct::decode(JsonReplyReader& reader)
{
    ShopifyProduct product;
    product.id = reader.integer("id");
    product.title = reader.text("title");
    product.bodyHTML = reader.optionalText("body_html");
    product.variants = reader.records<ShopifyVariant>("variants");
    return product;
}

JsonReplyReader::Json ShopifyProduct::toJson() const
{
    JsonReplyReader::Json object = JsonReplyReader::Json::object();
    object["id"] = id;
    object["title"] = JsonField::toJson(title);
    // An absent body leaves the key out instead of writing null.
    JsonField::putPresent(object, "body_html", bodyHTML);
    JsonReplyReader::Json list = JsonReplyReader::Json::array();
    for (const ShopifyVariant& variant : variants)
        list.push_back(variant.toJson());
    object["variants"] = std::move(list);
    return object;
}
