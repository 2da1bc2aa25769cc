/*
 * Feeds one run of bytes to the reply readers and aborts when a result breaks a rule. The body is
 * parsed once for the GraphQL readers, while the other decoders each take the raw bytes
 * themselves. Where a result is simply dropped, the call is only there to show that the reader
 * survives the input. Refusing the bytes is a good outcome everywhere; the rules bind what a
 * reader accepts and the words of a GraphQL refusal.
 */
#include "Models/QBInventoryItem.h"
#include "Platform/JsonReply.h"
#include "Services/Integrations/GoogleSheets/GoogleTokenResponse.h"
#include "Services/Integrations/OAuth/ProviderTokenDTO.h"
#include "Services/Integrations/Records/ExclusionDTO.h"
#include "Services/Integrations/Records/IntegrationStatusDTO.h"
#include "Services/Integrations/Shopify/ShopifyReplies.h"
#include "Services/Integrations/Square/SquareItemUpdate.h"
#include "Services/Integrations/Square/SquareStockCount.h"
#include "Services/Integrations/Square/SquareTokenResponse.h"
#include "Services/Integrations/Square/SquareWireRecords.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The abort turns a broken rule into a crash, which is what makes the fuzzer keep the input; the
// text on stderr tells which rule it was.
void breakShopifyReplyRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

// The error is only looked at once the read has failed, so a successful read of any type passes
// straight through.
template <typename T>
void requireWordsOnFailure(const ShopifyReplies::Read<T>& read)
{
    if (!read && providerReplyErrorDescription(read.error()).isEmpty())
        breakShopifyReplyRule("a failure without words");
}

// The reply is empty when the body was no JSON, and it is handed on like that on purpose: the
// readers that take an optional must cope with having no reply.
void readAsGraphQL(const std::optional<ShopifyReplies::Json>& reply)
{
    const auto page = ShopifyReplies::productsPage(reply);
    requireWordsOnFailure(page);
    if (page) {
        // Each unfinished entry points into the products of the same page. With three products the
        // indexes 0 to 2 pass and 3 aborts.
        for (const auto& [index, cursor] : page.value().unfinished) {
            if (index < 0 || index >= page.value().products.size())
                breakShopifyReplyRule("an unfinished product outside the page");
        }
    }
    requireWordsOnFailure(ShopifyReplies::productVariantsPage(reply));
    // The id passed in must come back unchanged from a successful update, whatever the reply says.
    const auto updated = ShopifyReplies::variantUpdate(reply, qint64(42));
    requireWordsOnFailure(updated);
    if (updated && updated.value() != 42)
        breakShopifyReplyRule("a variant update that lost the given inventory item");
    // Without a given id there is no value to compare, so only the words of a failure are checked.
    requireWordsOnFailure(ShopifyReplies::variantUpdate(reply, std::nullopt));
    requireWordsOnFailure(ShopifyReplies::productCreation(reply));
    requireWordsOnFailure(ShopifyReplies::quantitySet(reply));
    (void)ShopifyReplies::refusedAsNotStocked(reply);
    (void)ShopifyReplies::refusedAsStale(reply);
    requireWordsOnFailure(ShopifyReplies::itemLevel(reply));
    requireWordsOnFailure(ShopifyReplies::inventoryActivation(reply));
    requireWordsOnFailure(ShopifyReplies::locationLevelsPage(reply));
    const auto locations = ShopifyReplies::locations(reply);
    requireWordsOnFailure(locations);
    if (locations) {
        for (const LocationDTO& location : locations.value()) {
            if (location.status != u"active" && location.status != u"inactive")
                breakShopifyReplyRule("a location status of its own");
        }
    }
    // These two take the JSON itself rather than an optional, so they need a reply that parsed.
    if (reply) {
        (void)ShopifyReplies::cost(*reply);
        (void)ShopifyReplies::isThrottled(*reply);
    }
    (void)ShopifyReplies::variantDetails(reply);
    (void)ShopifyReplies::variantInventoryItemId(reply);
}

// A stored exclusion list that reads writes back to the same list.
void readAsExclusions(const QByteArray& body)
{
    const Result<QList<ExclusionDTO>> read = JsonReply::decode<QList<ExclusionDTO>>(body, JsonReply::Keys::AsSent);
    if (!read)
        return;
    // Starts as an array so that an empty list is written as [] and not as null.
    JsonReplyReader::Json list = JsonReplyReader::Json::array();
    for (const ExclusionDTO& exclusion : read.value())
        list.push_back(exclusion.toJson());
    // The replace handler keeps dump from throwing on text that is not valid UTF-8, which would
    // end the run for a reason other than the rule tested here.
    const QByteArray written = QByteArray::fromStdString(list.dump(-1, ' ', false, JsonReplyReader::Json::error_handler_t::replace));
    const Result<QList<ExclusionDTO>> again = JsonReply::decode<QList<ExclusionDTO>>(written, JsonReply::Keys::AsSent);
    // Both lists must match in order as well as content.
    if (!again || again.value() != read.value())
        breakShopifyReplyRule("an exclusion list that does not read back");
}

// A Square catalog object that reads is written back as JSON with the
// item's variation last, whatever else Square's copy holds: under its own
// id, or under the new one when Square's copy no longer holds it.
void readAsSquareRetrieve(const QByteArray& body)
{
    Result<SquareItemUpdate::RetrieveResponse> read =
        JsonReply::decode<SquareItemUpdate::RetrieveResponse>(body, JsonReply::Keys::AsSent);
    if (!read)
        return;
    // Built on the first accepted body and shared by later runs; it is const, so one run cannot
    // affect the next.
    static const QBInventoryItem item(QStringLiteral("Mug"), QStringLiteral("M-1"), 1, Decimal(1), 0, 0);
    // VAR1 is the variation to update and #NEW the id to use if it has to be added. The response
    // is moved out here, so read must not be used afterwards.
    const SquareItemUpdate::Upsert upsert =
        SquareItemUpdate::upsert(std::move(read).value(), item, QStringLiteral("ITEM1"), QStringLiteral("VAR1"), {},
                                 QStringLiteral("KEY"), QStringLiteral("#NEW"));
    const std::optional<JsonReply::Json> sent = JsonReply::parse(upsert.body);
    if (!sent)
        breakShopifyReplyRule("an update body that is no JSON");
    // Each at throws when its key is missing, so a body without one of these levels ends the run
    // as well.
    const JsonReply::Json& variations = sent->at("object").at("item_data").at("variations");
    // An added variation must come last as #NEW; otherwise the existing VAR1 must.
    const std::string last = upsert.addedVariationId ? "#NEW" : "VAR1";
    if (!variations.is_array() || variations.empty() || variations.back().value("id", std::string()) != last)
        breakShopifyReplyRule("an update without the item's variation last");
    // Had VAR1 been among the other variations, it was still there to update and nothing needed
    // adding.
    if (upsert.addedVariationId && upsert.otherVariationIds.contains(QStringLiteral("VAR1")))
        breakShopifyReplyRule("a variation added anew beside itself");
}

}

// Outside bytes as a Shopify store's answer to each request of the client,
// as the integration relay's status, token or settings reply, as Google's
// or Square's token reply, as Square's catalog, retrieve, upsert,
// locations and counts replies, as a REST product, and as a stored
// exclusion list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Wraps the fuzzer's buffer without copying it, so body is only valid during this call.
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    readAsGraphQL(JsonReply::parse(body));
    (void)JsonReply::decode<IntegrationStatusDTO>(body, JsonReply::Keys::FromSnakeCase);
    (void)JsonReply::decode<ProviderTokenDTO>(body, JsonReply::Keys::FromSnakeCase);
    (void)JsonReply::decode<ProviderConfigDTO>(body, JsonReply::Keys::FromSnakeCase);
    (void)JsonReply::decode<GoogleTokenResponse>(body, JsonReply::Keys::FromSnakeCase);
    (void)JsonReply::decode<SquareTokenResponse>(body, JsonReply::Keys::FromSnakeCase);
    (void)JsonReply::decode<QList<ShopifyProduct>>(body, JsonReply::Keys::AsSent);
    (void)JsonReply::decode<SquareCatalogListResponse>(body, JsonReply::Keys::AsSent);
    (void)JsonReply::decode<SquareUpsertResponse>(body, JsonReply::Keys::AsSent);
    // A missing list counts as empty and a missing quantity as empty text, so the number parser
    // also meets the empty case.
    if (const auto counts = JsonReply::decode<InventoryCountsResponse>(body, JsonReply::Keys::AsSent)) {
        for (const InventoryCount& count : counts.value().counts.value_or(QList<InventoryCount>()))
            (void)SquareStockCount::whole(SquareStockCount::parsed(count.quantity.value_or(QString())));
    }
    if (const auto locations = JsonReply::decode<SquareLocationsResponse>(body, JsonReply::Keys::AsSent))
        (void)locations.value().locationDTOs();
    readAsSquareRetrieve(body);
    readAsExclusions(body);
    return 0;
}
