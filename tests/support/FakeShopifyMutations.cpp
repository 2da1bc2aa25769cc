/*
 * Carries out the fake store's four mutations on the state FakeShopify keeps: m_products, m_onHand
 * and the m_nextId counter. Each method takes its arguments from a Field and returns the
 * mutation's payload as Json, with a refusal told in "userErrors" beside null results. Products
 * and counts change only after the whole input has passed its checks, so a refused request leaves
 * them as they were. The inventory methods build on the product ones: a new product is stocked
 * through stockAtFirstLocation, activate adds a level at another location, and setQuantities
 * changes only levels that exist. None of them locks m_state itself.
 */
#include "FakeShopify.h"
#include "FakeShopifyWire.h"

#include "Platform/Clock.h"

#include <algorithm>
#include <set>

using namespace FakeShopifyWire;
using Field = FakeGraphQL::Field;

// Works in two passes: the first checks each input and gathers the changes and errors, the second
// writes. One bad variant therefore refuses the whole batch, and the reply names each refused
// entry by its index, with one error per entry.
Json FakeShopify::updateVariants(const Field& field)
{
    // An argument that was not given reads as null, which idOf turns into no id.
    const auto argument = [&field](const char* name) { return field.arguments.count(name) ? field.arguments.at(name) : Json(); };
    const std::optional<qint64> productId = idOf(argument("productId"));
    // An empty optional equals no number, so a missing or malformed id finds no product and gets
    // the same refusal as an unknown one.
    const auto product = std::find_if(m_products.begin(), m_products.end(),
                                      [&](const Product& candidate) { return productId == candidate.id; });
    if (product == m_products.end())
        return {{"product", Json()},
                {"productVariants", Json()},
                {"userErrors", Json::array({userError({"productId"}, "Product does not exist", "PRODUCT_DOES_NOT_EXIST")})}};
    const Json inputs = argument("variants");
    Json refused = Json::array();
    QList<std::pair<qsizetype, Json>> changes;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const Json& input = inputs[i];
        const std::optional<qint64> variantId = idOf(input.contains("id") ? input["id"] : Json());
        const auto at = std::find_if(product->variants.cbegin(), product->variants.cend(),
                                     [&](const Variant& variant) { return variantId == variant.id; });
        if (at == product->variants.cend()) {
            refused.push_back(userError({"variants", std::to_string(i), "id"}, "Product variant does not exist",
                                        "PRODUCT_VARIANT_DOES_NOT_EXIST"));
            continue;
        }
        if (input.contains("price") && !moneyText(input["price"])) {
            refused.push_back(userError({"variants", std::to_string(i), "price"},
                                        "Price must be greater than or equal to 0", "GREATER_THAN_OR_EQUAL_TO"));
            continue;
        }
        // The position is kept rather than the iterator, because writing to the list through its
        // non-const operator[] may detach it and leave a const iterator on the old data.
        changes.append(std::pair<qsizetype, Json>(at - product->variants.cbegin(), input));
    }
    if (!refused.empty())
        return {{"product", Json()}, {"productVariants", Json()}, {"userErrors", std::move(refused)}};
    Json updated = Json::array();
    for (const auto& [index, input] : std::as_const(changes)) {
        Variant& variant = product->variants[index];
        // The first pass refused each price moneyText cannot write, so there is a value to
        // dereference here. A price of "7" is stored as "7.00".
        if (input.contains("price"))
            variant.price = *moneyText(input["price"]);
        // In a bulk update the SKU sits under "inventoryItem", not on the variant itself. A member
        // left out keeps the stored value, while null is stored as empty text, since textOr gives
        // that for it; the same holds for the barcode below.
        if (input.contains("inventoryItem") && input["inventoryItem"].contains("sku"))
            variant.sku = QString::fromStdString(textOr(input["inventoryItem"], "sku"));
        if (input.contains("barcode"))
            variant.barcode = QString::fromStdString(textOr(input, "barcode"));
        updated.push_back(variantSource(variant));
    }
    return {{"product", productSource(*product)}, {"productVariants", std::move(updated)}, {"userErrors", Json::array()}};
}

// Answers productSet, for a new product and for an update alike. The product is built whole in a
// local and put into m_products at the end, so a refusal midway leaves the stored one untouched.
// An update replaces the stored product with what the input says: when it had three variants and
// two are sent, the third is gone.
Json FakeShopify::createProduct(const Field& field)
{
    const Json input = field.arguments.count("input") ? field.arguments.at("input") : Json::object();
    const auto refusal = [](const Json& path, const std::string& message, const std::string& code) {
        return Json{{"product", Json()}, {"userErrors", Json::array({userError(path, message, code)})}};
    };
    const QString title = QString::fromStdString(textOr(input, "title"));
    if (title.trimmed().isEmpty())
        return refusal({"input", "title"}, "Title can't be blank", "BLANK");
    std::set<std::string> options;
    // A named empty array gives both branches of the conditionals below the same type, so the
    // loops run over a reference and copy nothing.
    const Json none = Json::array();
    for (const Json& option : input.contains("productOptions") ? input["productOptions"] : none)
        options.insert(textOr(option, "name"));
    // With an identifier's handle the product of that handle is updated
    // in place, its variants keeping their ids where their options match.
    const Json identifier = field.arguments.count("identifier") ? field.arguments.at("identifier") : Json();
    const QString byHandle =
        identifier.is_object() ? QString::fromStdString(textOr(identifier, "handle")) : QString();
    // An empty handle matches no product, so a request without an identifier's handle makes a new
    // one. The iterator stays valid until it is used below, as nothing is added to m_products
    // before that.
    const auto existing = std::find_if(m_products.begin(), m_products.end(), [&byHandle](const Product& product) {
        return !byHandle.isEmpty() && product.handle == byHandle;
    });
    // An id drawn here stays used even when a variant is refused later, so ids may have gaps. With
    // m_nextId at 1001, a new product with one variant takes 1001, the variant 1002 and its
    // inventory item 1003.
    Product product{existing != m_products.end() ? existing->id : m_nextId++, title,
                    QString::fromStdString(textOr(input, "descriptionHtml")), {}};
    // An update keeps the handle it was found by, whatever handle the input carries. Only a new
    // product goes through freeHandle.
    product.handle = existing != m_products.end() ? existing->handle
                                                  : freeHandle(input.contains("handle")
                                                                   ? QString::fromStdString(textOr(input, "handle"))
                                                                   : title);
    const Json variants = input.contains("variants") && input["variants"].is_array() ? input["variants"] : none;
    for (size_t i = 0; i < variants.size(); ++i) {
        const Json& entry = variants[i];
        // Each option a variant names must be declared in "productOptions" of the same request;
        // options from an earlier request do not count.
        for (const Json& value : entry.contains("optionValues") ? entry["optionValues"] : none) {
            if (!options.contains(textOr(value, "optionName")))
                return refusal({"input", "variants", std::to_string(i), "optionValues"}, "Option does not exist",
                               "OPTION_DOES_NOT_EXIST");
        }
        Variant variant;
        // Ids carry over by position: entry i takes the ids of stored variant i. Keeping
        // inventoryItemId matters as much as the variant's id, because m_onHand is keyed by it and
        // the counts would otherwise be lost to the variant. Entries past the stored ones get two
        // fresh ids.
        if (existing != m_products.end() && qsizetype(i) < existing->variants.size()) {
            variant.id = existing->variants[qsizetype(i)].id;
            variant.inventoryItemId = existing->variants[qsizetype(i)].inventoryItemId;
        } else {
            variant.id = m_nextId++;
            variant.inventoryItemId = m_nextId++;
        }
        variant.sku = QString::fromStdString(textOr(entry, "sku"));
        if (entry.contains("price")) {
            const std::optional<QString> price = moneyText(entry["price"]);
            if (!price)
                return refusal({"input", "variants", std::to_string(i), "price"},
                               "Price must be greater than or equal to 0", "INVALID_VARIANT");
            variant.price = *price;
        }
        product.variants.append(variant);
    }
    if (existing != m_products.end()) {
        *existing = product;
    } else {
        m_products.append(product);
        stockAtFirstLocation(product);
    }
    return {{"product", productSource(product)}, {"userErrors", Json::array()}};
}

// Checks the entries in order and stops at the first refusal, unlike updateVariants, which reports
// them together. The names "available" and "on_hand" both write the same stored count.
Json FakeShopify::setQuantities(const Field& field)
{
    const Json input = field.arguments.count("input") ? field.arguments.at("input") : Json::object();
    const auto refusal = [](const Json& path, const std::string& message, const std::string& code) {
        return Json{{"inventoryAdjustmentGroup", Json()}, {"userErrors", Json::array({userError(path, message, code)})}};
    };
    const std::string name = textOr(input, "name");
    if (name != "available" && name != "on_hand")
        return refusal({"input", "name"}, "The quantity name must be either 'available' or 'on_hand'.", "INVALID_NAME");
    if (!kQuantityReasons.contains(QString::fromStdString(textOr(input, "reason"))))
        return refusal({"input", "reason"}, "The specified reason is invalid.", "INVALID_REASON");
    const bool ignoreCompare = input.contains("ignoreCompareQuantity") && input["ignoreCompareQuantity"] == true;
    // Holds the checked (item, location, quantity) entries until all have passed, so that a stale
    // count in the last entry also stops the first from being written.
    QList<std::tuple<qint64, qint64, qint64>> levels;
    const Json quantities = input.contains("quantities") && input["quantities"].is_array() ? input["quantities"]
                                                                                          : Json::array();
    for (size_t i = 0; i < quantities.size(); ++i) {
        const Json& entry = quantities[i];
        const std::string at = std::to_string(i);
        if (!ignoreCompare && !entry.contains("compareQuantity"))
            return refusal({"input", "quantities", at, "compareQuantity"},
                           "The compareQuantity argument must be given to each quantity or ignored using "
                           "ignoreCompareQuantity.",
                           "COMPARE_QUANTITY_REQUIRED");
        const std::optional<qint64> item = idOf(entry["inventoryItemId"]);
        // This check and the one on the location must refuse an empty id, since both optionals are
        // dereferenced from here on.
        if (!knowsInventoryItem(item))
            return refusal({"input", "quantities", at, "inventoryItemId"},
                           "The specified inventory item could not be found.", "INVALID_INVENTORY_ITEM");
        const std::optional<qint64> location = idOf(entry["locationId"]);
        if (!locationOf(location))
            return refusal({"input", "quantities", at, "locationId"}, "The specified location could not be found.",
                           "INVALID_LOCATION");
        // Has to come before the comparison: m_onHand.value gives 0 for a missing level, so a
        // compareQuantity of 0 would match and the insert below would stock the item.
        if (!m_onHand.contains({*item, *location}))
            return refusal({"input", "quantities", at, "locationId"},
                           "The specified inventory item is not stocked at the location.",
                           "ITEM_NOT_STOCKED_AT_LOCATION");
        // A count that moved since the client read it is not overwritten:
        // what was sold meanwhile would be undone.
        if (!ignoreCompare
            && (!entry["compareQuantity"].is_number_integer()
                || entry["compareQuantity"].get<qint64>() != m_onHand.value({*item, *location})))
            return refusal({"input", "quantities", at, "compareQuantity"},
                           "The compareQuantity value does not match persisted value.", "COMPARE_QUANTITY_STALE");
        levels.append({*item, *location, entry["quantity"].get<qint64>()});
    }
    // When a request names the same level twice, both entries were compared with the count from
    // before the request, and the last one stays.
    for (const auto& [item, location, quantity] : std::as_const(levels))
        m_onHand.insert({item, location}, quantity);
    return {{"inventoryAdjustmentGroup",
             {{"id", "gid://shopify/InventoryAdjustmentGroup/" + std::to_string(m_nextId++)},
              {"reason", textOr(input, "reason")},
              {"createdAt", Clock::now().toString(Qt::ISODate).toStdString()}}},
            {"userErrors", Json::array()}};
}

// Stocks the item at the location, with the quantities given or none; an
// item stocked there already keeps its level, which is returned.
Json FakeShopify::activate(const Field& field)
{
    const auto argument = [&field](const char* name) { return field.arguments.count(name) ? field.arguments.at(name) : Json(); };
    // These errors carry no "code", as the schema's UserError has none, so userError is not used
    // here.
    const auto refusal = [](const std::string& path, const std::string& message) {
        return Json{{"inventoryLevel", Json()},
                    {"userErrors", Json::array({Json::object({{"field", Json::array({path})}, {"message", message}})})}};
    };
    const std::optional<qint64> item = idOf(argument("inventoryItemId"));
    if (!knowsInventoryItem(item))
        return refusal("inventoryItemId", "Inventory item does not exist");
    const Location* location = locationOf(idOf(argument("locationId")));
    if (!location)
        return refusal("locationId", "Location does not exist");
    if (!location->isActive)
        return refusal("locationId", "Location is not active");
    // Looked up before the insert, which would overwrite the count. For an item already stocked
    // the quantities in the request are not even read.
    const auto level = m_onHand.constFind({*item, location->id});
    if (level != m_onHand.cend())
        return {{"inventoryLevel", levelSource(*item, *location, *level)}, {"userErrors", Json::array()}};
    const Json onHand = argument("onHand");
    const Json available = argument("available");
    // "onHand" wins over "available": given 4 and 9, the level starts at 4. With neither a whole
    // number it starts at 0.
    const qint64 quantity = onHand.is_number_integer() ? onHand.get<qint64>()
        : available.is_number_integer()                ? available.get<qint64>()
                                                       : 0;
    m_onHand.insert({*item, location->id}, quantity);
    return {{"inventoryLevel", levelSource(*item, *location, quantity)}, {"userErrors", Json::array()}};
}
