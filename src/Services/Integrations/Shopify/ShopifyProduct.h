#pragma once

#include "Platform/JsonReplyReader.h"
#include "Services/Integrations/Shopify/ShopifyVariant.h"

#include <QList>
#include <QString>

#include <optional>

// One product of a Shopify store, read afresh by every run and never
// stored. Coded under the Admin REST field names ("body_html").
struct ShopifyProduct {
    qint64 id = 0;
    // Empty when the store sends none.
    QString title;
    std::optional<QString> bodyHTML;
    // In the store's order.
    QList<ShopifyVariant> variants;

    // How one of its variants is named in previews and lists: the title
    // alone for a product of one variant or a variant whose SKU is empty;
    // otherwise the title, " — " and the variant's SKU, or "Variant <id>"
    // for a variant without a SKU.
    QString variantTitle(const ShopifyVariant& variant) const;

    static ShopifyProduct decode(JsonReplyReader& reader);
    // id, title and variants always; "body_html" only when present.
    JsonReplyReader::Json toJson() const;

    bool operator==(const ShopifyProduct&) const = default;
};
