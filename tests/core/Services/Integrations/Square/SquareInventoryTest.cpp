/*
 * Drives the inventory calls of the Square integration against a fake seller: counts written in
 * batches or singly, counts read back, count times stamped, and requests repeated after a fault. A
 * test blocks on the service's coroutine with QCoro::waitFor, then compares the returned value
 * with what the fake recorded, both the request bodies and the counts it holds. Faults must be
 * queued with square.fail before the call they are meant for, and an endpoint's requests use them
 * up in order. Recorded requests pile up during a test, so a later total includes those of earlier
 * calls.
 */
#include "SquareFixture.h"

#include "Platform/UuidText.h"
#include "Services/Integrations/Shared/ProviderRequestPolicy.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using SquareFault = FakeSquare::Fault;
using Json = FakeSquare::Json;
using Waits = QList<std::chrono::milliseconds>;

class SquareInventoryTest : public ::testing::Test, public SquareFixture {
protected:
    // Numbering starts at 1 and the quantity equals the number in the id. So VAR-250 is expected
    // to end with a count of 250, and an item's position in an error message matches its id.
    static QList<SquareInventoryChange> changes(int count)
    {
        QList<SquareInventoryChange> list;
        for (int i = 1; i <= count; ++i)
            list.append({u"VAR-%1"_s.arg(i), u"L1"_s, i});
        return list;
    }

    // Keeps the order of sending, so an index is the batch or page number. A body that is not
    // valid JSON makes the parse throw and fails the test.
    QList<Json> bodiesTo(const QString& path) const
    {
        QList<Json> bodies;
        for (const FakeHttpPeer::Request& request : requestsTo(path))
            bodies.append(Json::parse(request.body.toStdString()));
        return bodies;
    }

    // The conversion throws unless the value is a JSON string, so a quantity sent as a bare number
    // would fail the test here.
    static QString str(const Json& value) { return QString::fromStdString(value.get<std::string>()); }
};

const QString kSquareChanges = u"/v2/inventory/changes/batch-create"_s;
const QString kSquareCounts = u"/v2/inventory/counts/batch-retrieve"_s;

}

TEST_F(SquareInventoryTest, CountsGoAHundredARequestWithOneTimeAndAKeyEach)
{
    // 250 changes are split into 100, 100 and 50. An empty list of messages means that no batch
    // failed.
    const QStringList messages = QCoro::waitFor(service->batchSetSquareInventoryCounts(base, token, changes(250)));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    const QList<Json> bodies = bodiesTo(kSquareChanges);
    ASSERT_EQ(bodies.size(), 3);
    QStringList keys;
    for (const Json& body : bodies) {
        keys << str(body["idempotency_key"]);
        EXPECT_EQ(body["ignore_unchanged_counts"], true);
        for (const Json& change : body["changes"]) {
            EXPECT_EQ(change["type"], "PHYSICAL_COUNT");
            EXPECT_EQ(change["physical_count"]["state"], "IN_STOCK");
            // 09:00 is the fixture's Clock::now(), so the expected stamp doesn't depend on when
            // the test runs.
            EXPECT_EQ(change["physical_count"]["occurred_at"], "2026-03-01T09:00:00Z");
        }
    }
    EXPECT_EQ(bodies[0]["changes"].size(), 100u);
    EXPECT_EQ(bodies[1]["changes"].size(), 100u);
    EXPECT_EQ(bodies[2]["changes"].size(), 50u);
    // The last change of the last batch is the last one passed in: splitting keeps the order.
    EXPECT_EQ(bodies[2]["changes"].back()["physical_count"]["catalog_object_id"], "VAR-250");
    // The set drops duplicates, so three entries mean three different keys. A key shared by two
    // batches would make Square take the second for a repeat of the first and leave its counts
    // unset.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 3);
    for (const QString& key : keys) {
        EXPECT_TRUE(UuidText::parse(key)) << key.toStdString();
        EXPECT_EQ(key, key.toUpper());
    }
    EXPECT_EQ(square.count(u"VAR-250"_s, u"L1"_s), u"250"_s);
    EXPECT_TRUE(QCoro::waitFor(service->batchSetSquareInventoryCounts(base, token, {})).isEmpty());
    EXPECT_EQ(requestsTo(kSquareChanges).size(), 3) << "nothing to send, no request";
}

TEST_F(SquareInventoryTest, ARefusedBatchIsNamedByItsItemsAndTheOthersStillGo)
{
    // The None fault uses up the first batch's turn and lets it through, so that the refusal below
    // meets the second batch.
    square.fail(FakeSquare::Endpoint::ChangeInventory, {SquareFault::Kind::None});
    square.fail(FakeSquare::Endpoint::ChangeInventory, {SquareFault::Kind::Refused, {}, 400, "bad"});
    const QStringList messages = QCoro::waitFor(service->batchSetSquareInventoryCounts(base, token, changes(250)));
    // The range counts from 1 and includes both ends: the second batch starts at offset 100, hence
    // 101-200.
    EXPECT_EQ(messages, QStringList{u"Inventory batch (items 101-200) failed: HTTP 400: bad"_s});
    EXPECT_EQ(square.count(u"VAR-100"_s, u"L1"_s), u"100"_s);
    // No value, rather than "0", shows that nothing of the refused batch was written.
    EXPECT_EQ(square.count(u"VAR-101"_s, u"L1"_s), std::nullopt);
    EXPECT_EQ(square.count(u"VAR-250"_s, u"L1"_s), u"250"_s) << "the third batch went";

    // The fake refuses this token. With 101 changes the second batch holds one item, whose range
    // still names both ends, and it is tried although the first batch was already unauthorized.
    const QStringList refused = QCoro::waitFor(service->batchSetSquareInventoryCounts(base, u"old"_s, changes(101)));
    EXPECT_EQ(refused, (QStringList{u"Inventory batch (items 1-100) failed: Unauthorized — session expired or credentials invalid"_s,
                                    u"Inventory batch (items 101-101) failed: Unauthorized — session expired or credentials invalid"_s}));
}

TEST_F(SquareInventoryTest, OneCountIsSetOrSaysWhyNot)
{
    // A negative count is passed on as it is, not raised to zero.
    ASSERT_TRUE(QCoro::waitFor(service->setSquareInventoryCount(base, token, u"VAR-1"_s, u"L1"_s, -3)));
    EXPECT_EQ(str(bodiesTo(kSquareChanges).last()["changes"][0]["physical_count"]["quantity"]), u"-3"_s);
    EXPECT_EQ(square.count(u"VAR-1"_s, u"L1"_s), u"-3"_s);

    const auto unauthorized = QCoro::waitFor(service->setSquareInventoryCount(base, u"old"_s, u"VAR-1"_s, u"L1"_s, 0));
    ASSERT_FALSE(unauthorized);
    ASSERT_NE(unauthorized.error().providerError(), nullptr);
    // An unauthorized reply is still a provider error but carries status 0, so a caller can't
    // recognise it by looking for 401.
    EXPECT_EQ(unauthorized.error().providerError()->statusCode(), 0);
    EXPECT_EQ(unauthorized.error().description(),
              u"Set inventory count failed: Unauthorized — session expired or credentials invalid"_s);

    // Only one fault is queued, so a repeated request would have succeeded. The failure below
    // shows that a 404 is final, and its status is kept for the caller.
    square.fail(FakeSquare::Endpoint::ChangeInventory, {SquareFault::Kind::Refused, {}, 404, "gone"});
    const auto missing = QCoro::waitFor(service->setSquareInventoryCount(base, token, u"VAR-1"_s, u"L1"_s, 0));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().providerError()->statusCode(), 404);
    EXPECT_EQ(missing.error().description(), u"Set inventory count failed: HTTP 404: gone"_s);
}

TEST_F(SquareInventoryTest, CountsAreReadPageByPageAndSummedPerObject)
{
    // At 100 counts a page, 250 objects take three requests: 100, 100 and 50.
    square.setCountsPageSize(100);
    QStringList ids;
    for (int i = 1; i <= 250; ++i) {
        ids << u"VAR-%1"_s.arg(i);
        square.setCount(ids.last(), u"L1"_s, QString::number(i));
    }
    // These two counts must stay out of the sums. A read that took them in would give 901 for
    // VAR-1 and 42 for VAR-2.
    square.setCount(u"VAR-1"_s, u"L2"_s, u"900"_s);
    square.setCount(u"VAR-2"_s, u"L1"_s, u"40"_s, u"SOLD"_s);

    const auto counts = QCoro::waitFor(service->fetchSquareStockCounts(base, token, ids, u"L1"_s));
    ASSERT_TRUE(counts) << counts.error().description().toStdString();
    EXPECT_EQ(counts.value().size(), 250);
    EXPECT_EQ(counts.value().value(u"VAR-1"_s), Decimal(1)) << "only the asked location";
    EXPECT_EQ(counts.value().value(u"VAR-2"_s), Decimal(2)) << "only in-stock counts";
    EXPECT_EQ(counts.value().value(u"VAR-250"_s), Decimal(250));

    const QList<Json> bodies = bodiesTo(kSquareCounts);
    ASSERT_EQ(bodies.size(), 3);
    EXPECT_EQ(bodies[0]["catalog_object_ids"].size(), 250u);
    EXPECT_EQ(bodies[0]["location_ids"], Json::array({"L1"}));
    EXPECT_EQ(bodies[0]["states"], Json::array({"IN_STOCK"}));
    EXPECT_FALSE(bodies[0].contains("cursor"));
    // The cursor holds characters that URL escaping would change; it has to come back in the body
    // exactly as it was given.
    EXPECT_EQ(bodies[2]["cursor"], "Cb+200/&==");
    // Later pages repeat the full list of ids next to the cursor.
    EXPECT_EQ(bodies[2]["catalog_object_ids"], bodies[0]["catalog_object_ids"]);

    // No ids is a success with an empty map, answered without a request: the total below stays at
    // three.
    const auto none = QCoro::waitFor(service->fetchSquareStockCounts(base, token, {}, u"L1"_s));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none.value().isEmpty());
    EXPECT_EQ(bodiesTo(kSquareCounts).size(), 3);
}

// Square takes at most 1,000 objects a counts request: more go in further
// requests, each followed page by page; any one failing fails the read.
TEST_F(SquareInventoryTest, AThousandObjectsARequestEachReadToItsLastPage)
{
    QStringList ids;
    for (int i = 1; i <= 2'005; ++i) {
        ids << u"VAR-%1"_s.arg(i);
        // Multiples of 7 get a count of 0. The expected size of 2,005 therefore also checks that
        // objects with zero stock stay in the result.
        square.setCount(ids.last(), u"L1"_s, QString::number(i % 7));
    }
    const auto counts = QCoro::waitFor(service->fetchSquareStockCounts(base, token, ids, u"L1"_s));
    ASSERT_TRUE(counts) << counts.error().description().toStdString();
    EXPECT_EQ(counts.value().size(), 2'005);
    EXPECT_EQ(counts.value().value(u"VAR-2005"_s), Decimal(2'005 % 7));

    QList<qsizetype> asked;
    // Only the first page of a group lacks a cursor, so these bodies show how the ids were
    // divided.
    for (const Json& body : bodiesTo(kSquareCounts)) {
        if (!body.contains("cursor"))
            asked.append(qsizetype(body["catalog_object_ids"].size()));
    }
    EXPECT_EQ(asked, (QList<qsizetype>{1'000, 1'000, 5}));
    // A full last page is not followed by a request for an empty one: 1,000 objects take exactly
    // 10 pages.
    EXPECT_EQ(bodiesTo(kSquareCounts).size(), 10 + 10 + 1) << "100 counts a page";

    // The second thousand's second page fails: nothing is read.
    for (int skip = 0; skip < 11; ++skip)
        square.fail(FakeSquare::Endpoint::RetrieveCounts, {SquareFault::Kind::None});
    // The eleven faults above let through the first thousand's ten pages and the second's first.
    // The failing page then needs one error for the first attempt and one for each retry, or a
    // retry would succeed.
    for (int attempt = 0; attempt <= ProviderRequestPolicy::kMaxRetries; ++attempt)
        square.fail(FakeSquare::Endpoint::RetrieveCounts, {SquareFault::Kind::ServerError});
    const auto failed = QCoro::waitFor(service->fetchSquareStockCounts(base, token, ids, u"L1"_s));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().description(), u"HTTP 500: An internal error occurred."_s);
}

TEST_F(SquareInventoryTest, CountTextsAreReadAsSquareWritesThem)
{
    // One object counted twice, as a reply may hold it.
    square.answer(u"POST"_s, kSquareCounts, {200, R"({"counts":[
        {"catalog_object_id":"A","state":"IN_STOCK","quantity":"5"},
        {"catalog_object_id":"A","state":"IN_STOCK","quantity":"2.75"},
        {"catalog_object_id":"B","state":"IN_STOCK","quantity":"abc"},
        {"catalog_object_id":"C","state":"WASTE","quantity":"9"},
        {"catalog_object_id":"D","quantity":"9"},
        {"state":"IN_STOCK","quantity":"9"},
        {"catalog_object_id":"E","state":"IN_STOCK"}]})"});
    // A is the sum 5 + 2.75 = 7.75, and the unreadable "abc" leaves B in the map with Decimal(). C
    // is not in stock, D has no state and E no quantity; neither they nor the row without an id
    // reach the result.
    const auto counts =
        QCoro::waitFor(service->fetchSquareStockCounts(base, token, {u"A"_s, u"B"_s, u"C"_s}, u"L1"_s));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts.value(), (QMap<QString, Decimal>{{u"A"_s, *Decimal::fromString(u"7.75"_s)}, {u"B"_s, Decimal()}}));

    // A reply without "counts" means no stock, while one whose "counts" is not an array, as below,
    // is an error.
    square.answer(u"POST"_s, kSquareCounts, {200, "{}"});
    EXPECT_TRUE(QCoro::waitFor(service->fetchSquareStockCounts(base, token, {u"A"_s}, u"L1"_s)).value().isEmpty());
    square.answer(u"POST"_s, kSquareCounts, {200, R"({"counts":{"catalog_object_id":"A"}})"});
    EXPECT_FALSE(QCoro::waitFor(service->fetchSquareStockCounts(base, token, {u"A"_s}, u"L1"_s)));
}

TEST_F(SquareInventoryTest, AThrottledOrLostRequestIsRepeatedAndSquareAppliesItOnce)
{
    // One item a page makes the listing span two requests, so the throttled one must be repeated
    // without losing or doubling an item.
    square.setCatalogPageSize(1);
    square.addItem({{}, u"Mug"_s, std::nullopt, {{}}});
    square.addItem({{}, u"Cup"_s, std::nullopt, {{}}});
    square.fail(FakeSquare::Endpoint::CatalogList, {SquareFault::Kind::RateLimited, "1"});
    const auto catalog = QCoro::waitFor(service->fetchSquareCatalogItems(base, token));
    ASSERT_TRUE(catalog) << catalog.error().description().toStdString();
    EXPECT_EQ(catalog.value().size(), 2);
    EXPECT_EQ(waits, Waits{1s});

    // Cleared so that the next comparison sees the waits of the next call alone.
    waits.clear();
    square.fail(FakeSquare::Endpoint::ChangeInventory, {SquareFault::Kind::AppliedButHeld});
    EXPECT_TRUE(QCoro::waitFor(service->batchSetSquareInventoryCounts(base, token, changes(1))).isEmpty());
    // Released only after the call has returned, so the second request was sent while the first
    // was still unanswered.
    square.release();
    const QList<Json> bodies = bodiesTo(kSquareChanges);
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0], bodies[1]) << "the same body and key";
    EXPECT_EQ(square.countWrites(u"VAR-1"_s, u"L1"_s), 1);
    EXPECT_EQ(waits, Waits{1s});

    // An hour is too long to wait out: the call gives up after a single request.
    square.fail(FakeSquare::Endpoint::Locations, {SquareFault::Kind::RateLimited, "3600"});
    const auto locations = QCoro::waitFor(service->fetchSquareLocations(base, token));
    ASSERT_FALSE(locations);
    EXPECT_EQ(locations.error().description(), u"Rate limited, please try again later"_s);
    EXPECT_EQ(requestsTo(u"/v2/locations"_s).size(), 1);

    for (int i = 0; i < 4; ++i)
        square.fail(FakeSquare::Endpoint::RetrieveCounts, {SquareFault::Kind::ServerError});
    const auto counts = QCoro::waitFor(service->fetchSquareStockCounts(base, token, {u"VAR-1"_s}, u"L1"_s));
    ASSERT_FALSE(counts);
    EXPECT_TRUE(counts.error().description().startsWith(u"HTTP 500: "_s));
    EXPECT_EQ(requestsTo(kSquareCounts).size(), 4) << "three retries after the first attempt";
}

TEST_F(SquareInventoryTest, ACountTakenMoreThanADayAgoIsStampedNow)
{
    // Ages are measured against this 09:00. Exactly 86,400 seconds is still kept, giving 09:00 the
    // day before, and one millisecond more is replaced by now. A time in the future is left alone.
    const QDateTime now = Clock::now();
    EXPECT_EQ(IntegrationService::squareOccurredAt(now.addDays(-2)), u"2026-03-01T09:00:00Z"_s);
    EXPECT_EQ(IntegrationService::squareOccurredAt(now.addSecs(-3600)), u"2026-03-01T08:00:00Z"_s);
    EXPECT_EQ(IntegrationService::squareOccurredAt(now.addSecs(3600)), u"2026-03-01T10:00:00Z"_s);
    EXPECT_EQ(IntegrationService::squareOccurredAt(now.addSecs(-86400)), u"2026-02-28T09:00:00Z"_s);
    EXPECT_EQ(IntegrationService::squareOccurredAt(now.addMSecs(-86'400'001)), u"2026-03-01T09:00:00Z"_s);
}

TEST_F(SquareInventoryTest, AKeyedWriteWhoseConnectionDropsIsSentAgainWithItsKeyAndAppliedOnce)
{
    square.fail(FakeSquare::Endpoint::ChangeInventory, {SquareFault::Kind::AppliedThenDropped});
    const QStringList messages = QCoro::waitFor(service->batchSetSquareInventoryCounts(base, token, changes(1)));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const QList<Json> bodies = bodiesTo(kSquareChanges);
    ASSERT_EQ(bodies.size(), 2);
    // The comparison includes the idempotency key, by which Square knows the second request for a
    // repeat.
    EXPECT_EQ(bodies[0], bodies[1]) << "the same body and key";
    EXPECT_EQ(square.countWrites(u"VAR-1"_s, u"L1"_s), 1);
}
