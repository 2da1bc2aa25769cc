/*
 * Builds the tables that tell the fake GraphQL server which types exist, what fields they have and
 * which members an input may carry. Types are written in GraphQL's own notation, where "!" means
 * never null and brackets mean a list. Most fields need no more than their entry, but two depend
 * on their arguments and get a function under "Type.field" that picks the result out of the data
 * prepared for them. The tables have to agree with the payloads the mutation methods return and
 * with the members those methods read, so a change on one side usually needs one on the other.
 */
#include "FakeShopify.h"

// The part of the Admin API 2025-10 schema the client touches, with every
// member of the input types it sends, so a member the schema lacks is refused.
FakeGraphQL::Schema FakeShopify::adminSchema()
{
    FakeGraphQL::Schema schema;
    // Enumerations such as ProductStatus and CountryCode are listed as plain scalars. The table
    // holds only their names, not their permitted values, so nothing here tells a valid status
    // from a misspelled one.
    schema.scalars = {"ID", "String", "Boolean", "Int", "Float", "Money", "Decimal", "HTML", "DateTime", "URL",
                      "ProductStatus", "ProductVariantInventoryPolicy", "CountryCode", "CombinedListingsRole"};
    // The result fields of the mutation payloads, such as "product" or "inventoryLevel", are
    // nullable because a refused mutation returns them as null, while "userErrors" is a list that
    // is present even when empty. Connections offer "pageInfo" and "nodes" but no "edges". A new
    // root field needs an entry under QueryRoot or Mutation as well as the type it returns.
    schema.objects = {
        {"QueryRoot",
         {{"products", "ProductConnection!"}, {"product", "Product"}, {"locations", "LocationConnection!"},
          {"location", "Location"}, {"inventoryItem", "InventoryItem"}}},
        {"Mutation",
         {{"productVariantsBulkUpdate", "ProductVariantsBulkUpdatePayload"},
          {"productSet", "ProductSetPayload"},
          {"inventorySetQuantities", "InventorySetQuantitiesPayload"},
          {"inventoryActivate", "InventoryActivatePayload"}}},
        {"PageInfo",
         {{"hasNextPage", "Boolean!"}, {"hasPreviousPage", "Boolean!"}, {"startCursor", "String"}, {"endCursor", "String"}}},
        {"ProductConnection", {{"pageInfo", "PageInfo!"}, {"nodes", "[Product!]!"}}},
        {"Product",
         {{"id", "ID!"}, {"title", "String!"}, {"descriptionHtml", "HTML!"}, {"handle", "String!"},
          {"status", "ProductStatus!"}, {"variants", "ProductVariantConnection!"}}},
        {"ProductVariantConnection", {{"pageInfo", "PageInfo!"}, {"nodes", "[ProductVariant!]!"}}},
        {"ProductVariant",
         {{"id", "ID!"}, {"sku", "String"}, {"price", "Money!"}, {"barcode", "String"}, {"inventoryQuantity", "Int"},
          {"title", "String!"}, {"inventoryItem", "InventoryItem!"}}},
        {"InventoryItem",
         {{"id", "ID!"}, {"sku", "String"}, {"tracked", "Boolean!"}, {"inventoryLevel", "InventoryLevel"}}},
        {"LocationConnection", {{"pageInfo", "PageInfo!"}, {"nodes", "[Location!]!"}}},
        {"Location",
         {{"id", "ID!"}, {"name", "String!"}, {"isActive", "Boolean!"},
          {"inventoryLevels", "InventoryLevelConnection!"}}},
        {"InventoryLevelConnection", {{"pageInfo", "PageInfo!"}, {"nodes", "[InventoryLevel!]!"}}},
        {"InventoryLevel",
         {{"id", "ID!"}, {"item", "InventoryItem!"}, {"location", "Location!"},
          {"quantities", "[InventoryQuantity!]!"}}},
        {"InventoryQuantity", {{"id", "ID!"}, {"name", "String!"}, {"quantity", "Int!"}, {"updatedAt", "DateTime"}}},
        // The plain error of mutations without codes of their own
        // (inventoryActivate); the others name theirs.
        {"UserError", {{"field", "[String!]"}, {"message", "String!"}}},
        {"ProductVariantsBulkUpdateUserError", {{"field", "[String!]"}, {"message", "String!"}, {"code", "String"}}},
        {"ProductSetUserError", {{"field", "[String!]"}, {"message", "String!"}, {"code", "String"}}},
        {"InventorySetQuantitiesUserError", {{"field", "[String!]"}, {"message", "String!"}, {"code", "String"}}},
        {"ProductVariantsBulkUpdatePayload",
         {{"product", "Product"}, {"productVariants", "[ProductVariant!]"},
          {"userErrors", "[ProductVariantsBulkUpdateUserError!]!"}}},
        {"ProductSetPayload", {{"product", "Product"}, {"userErrors", "[ProductSetUserError!]!"}}},
        {"InventoryAdjustmentGroup", {{"id", "ID!"}, {"reason", "String!"}, {"createdAt", "DateTime!"}}},
        {"InventorySetQuantitiesPayload",
         {{"inventoryAdjustmentGroup", "InventoryAdjustmentGroup"}, {"userErrors", "[InventorySetQuantitiesUserError!]!"}}},
        {"InventoryActivatePayload", {{"inventoryLevel", "InventoryLevel"}, {"userErrors", "[UserError!]!"}}},
    };
    // A level gives the quantities of the names asked for, in their order.
    schema.argumentFields["InventoryLevel.quantities"] = [](const FakeGraphQL::Json& data,
                                                            const std::map<std::string, FakeGraphQL::Json>& arguments) {
        FakeGraphQL::Json chosen = FakeGraphQL::Json::array();
        const auto names = arguments.find("names");
        // Without a list of names the result is an empty list rather than null, since "quantities"
        // is declared as a list that is never null.
        if (names == arguments.end() || !names->second.is_array() || !data.is_array())
            return chosen;
        // The names form the outer loop so that the reply follows the request: for data holding
        // "available" then "on_hand", asking for "on_hand" and "available" gives "on_hand" first.
        // A name the level does not have adds nothing, and one asked for twice appears twice.
        for (const FakeGraphQL::Json& name : names->second) {
            for (const FakeGraphQL::Json& quantity : data) {
                if (quantity.contains("name") && quantity["name"] == name)
                    chosen.push_back(quantity);
            }
        }
        return chosen;
    };
    // An item's level at the location asked for; none where it is not stocked.
    schema.argumentFields["InventoryItem.inventoryLevel"] =
        [](const FakeGraphQL::Json& data, const std::map<std::string, FakeGraphQL::Json>& arguments) {
            const auto location = arguments.find("locationId");
            // The data prepared for this field is not one level but an object of levels keyed by
            // location id. The key is compared as exact text, so whoever builds the object must
            // write the ids in the form clients send. The contains check is needed because
            // operator[] on a const object must not be given a missing key. Null is a valid
            // answer, as the field is nullable.
            if (location == arguments.end() || !location->second.is_string() || !data.is_object()
                || !data.contains(location->second.get<std::string>()))
                return FakeGraphQL::Json();
            return data[location->second.get<std::string>()];
        };
    // Where a member sits decides where the mutations read it. ProductVariantsBulkInput has no
    // "sku" of its own, so updateVariants takes it from "inventoryItem", while
    // ProductVariantSetInput has one, which createProduct reads. "compareQuantity" is nullable
    // although setQuantities insists on it: a request without it fits the types and is refused
    // with COMPARE_QUANTITY_REQUIRED, unless it sets "ignoreCompareQuantity". The other members of
    // InventoryQuantityInput are non-null, and setQuantities reads them without checking that they
    // are there.
    schema.inputs = {
        {"ProductVariantsBulkInput",
         {{"barcode", "String"}, {"compareAtPrice", "Money"}, {"id", "ID"}, {"inventoryItem", "InventoryItemInput"},
          {"inventoryPolicy", "ProductVariantInventoryPolicy"}, {"inventoryQuantities", "[InventoryLevelInput!]"},
          {"mediaId", "ID"}, {"mediaSrc", "[String!]"}, {"metafields", "[MetafieldInput!]"},
          {"optionValues", "[VariantOptionValueInput!]"}, {"price", "Money"}, {"requiresComponents", "Boolean"},
          {"showUnitPrice", "Boolean"}, {"taxable", "Boolean"}, {"taxCode", "String"},
          {"unitPriceMeasurement", "UnitPriceMeasurementInput"}}},
        {"InventoryItemInput",
         {{"cost", "Decimal"}, {"countryCodeOfOrigin", "CountryCode"},
          {"countryHarmonizedSystemCodes", "[CountryHarmonizedSystemCodeInput!]"}, {"harmonizedSystemCode", "String"},
          {"measurement", "InventoryItemMeasurementInput"}, {"provinceCodeOfOrigin", "String"},
          {"requiresShipping", "Boolean"}, {"sku", "String"}, {"tracked", "Boolean"}}},
        {"ProductSetInput",
         {{"category", "ID"}, {"claimOwnership", "ProductClaimOwnershipInput"}, {"collections", "[ID!]"},
          {"combinedListingRole", "CombinedListingsRole"}, {"descriptionHtml", "String"}, {"files", "[FileSetInput!]"},
          {"giftCard", "Boolean"}, {"giftCardTemplateSuffix", "String"}, {"handle", "String"}, {"id", "ID"},
          {"metafields", "[MetafieldInput!]"}, {"productOptions", "[OptionSetInput!]"}, {"productType", "String"},
          {"redirectNewHandle", "Boolean"}, {"requiresSellingPlan", "Boolean"}, {"seo", "SEOInput"},
          {"status", "ProductStatus"}, {"tags", "[String!]"}, {"templateSuffix", "String"}, {"title", "String"},
          {"variants", "[ProductVariantSetInput!]"}, {"vendor", "String"}}},
        {"ProductSetIdentifiers", {{"customId", "UniqueMetafieldValueInput"}, {"handle", "String"}, {"id", "ID"}}},
        {"OptionSetInput",
         {{"id", "ID"}, {"linkedMetafield", "LinkedMetafieldCreateInput"}, {"name", "String"}, {"position", "Int"},
          {"values", "[OptionValueSetInput!]"}}},
        {"OptionValueSetInput", {{"id", "ID"}, {"linkedMetafieldValue", "String"}, {"name", "String"}}},
        {"ProductVariantSetInput",
         {{"barcode", "String"}, {"compareAtPrice", "Money"}, {"file", "FileSetInput"}, {"id", "ID"},
          {"inventoryItem", "InventoryItemInput"}, {"inventoryPolicy", "ProductVariantInventoryPolicy"},
          {"inventoryQuantities", "[ProductSetInventoryInput!]"}, {"metafields", "[MetafieldInput!]"},
          {"optionValues", "[VariantOptionValueInput!]!"}, {"position", "Int"}, {"price", "Money"},
          {"requiresComponents", "Boolean"}, {"showUnitPrice", "Boolean"}, {"sku", "String"}, {"taxable", "Boolean"},
          {"taxCode", "String"}, {"unitPriceMeasurement", "UnitPriceMeasurementInput"}}},
        {"VariantOptionValueInput",
         {{"id", "ID"}, {"linkedMetafieldValue", "String"}, {"name", "String"}, {"optionId", "ID"},
          {"optionName", "String"}}},
        {"InventorySetQuantitiesInput",
         {{"ignoreCompareQuantity", "Boolean"}, {"name", "String!"}, {"quantities", "[InventoryQuantityInput!]!"},
          {"reason", "String!"}, {"referenceDocumentUri", "String"}}},
        {"InventoryQuantityInput",
         {{"compareQuantity", "Int"}, {"inventoryItemId", "ID!"}, {"locationId", "ID!"}, {"quantity", "Int!"}}},
    };
    // The two functions capture nothing and work only on their parameters, so they do not depend
    // on this local schema once it is returned.
    return schema;
}
