/*
 * Pins the JSON that the cloud sync types write and the replies they accept. Written bodies are
 * compared byte for byte, so key order and left-out keys count as well. Replies from the service
 * are decoded with snake case keys mapped to member names, while conflict entries keep their keys
 * exactly as written. The last tests cover how a conflict finds its differing fields and the time
 * format shared with APISyncService.
 */
#include "Platform/JsonReply.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Apply/SyncConflict.h"
#include "Services/Sync/Wire/CloudSyncRequest.h"
#include "Services/Sync/Wire/CloudSyncResponse.h"
#include "Services/Sync/Wire/SyncLogReportDTO.h"
#include "Services/Sync/Wire/SyncLogResponseDTO.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The day is fixed at 2025-03-01, so the expected texts differ just in their time of day.
QDateTime wireUtc(int hour, int minute, int second, int millisecond)
{
    return QDateTime(QDate(2025, 3, 1), QTime(hour, minute, second, millisecond), Qt::UTC);
}

DeviceInfoDTO wireDevice(std::optional<QString> name)
{
    return {u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s, u"Linux"_s, std::move(name)};
}

// Maps keys on the way in, so "server_time" fills serverTime. Conflict entries must not come
// through here, since their keys are not in snake case.
template <typename T>
Result<T> decodeWire(const QByteArray& body)
{
    return JsonReply::decode<T>(body, JsonReply::Keys::FromSnakeCase);
}

}

TEST(CloudSyncWire, ARequestWritesOnlyWhatItHoldsInSnakeCase)
{
    CloudSyncRequest empty;
    empty.deviceInfo = wireDevice(std::nullopt);
    // An empty list of changes is still written as [], whereas the unset request id and the skip
    // flag leave no key behind.
    EXPECT_EQ(empty.encoded(),
              R"({"changes":[],"device_info":{"device_id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","device_type":"Linux"}})")
        << "no watermark and no name leave their keys out, never null";

    // The blob's length is given because its first byte is zero, which would otherwise end the
    // text at once. The bytes 00 FF 10 come out as "AP8Q" in Base64. The last member holds a
    // deferred link, which must not show up in the written text.
    CloudSyncChange change{u"work_orders"_s,
                           u"update"_s,
                           u"L-1"_s,
                           u"S-1"_s,
                           {{u"due_date"_s, u"2025-03-02T00:00:00Z"_s}, {u"signature_data"_s, QByteArray("\x00\xff\x10", 3)}},
                           wireUtc(14, 5, 9, 750),
                           3,
                           {u"customer_id"_s}};
    // Cutting differs from rounding here: 09:00:00.999 is written as 09:00:00Z, and the change's
    // 14:05:09.750 as 14:05:09Z.
    CloudSyncRequest chunk{wireUtc(9, 0, 0, 999), {change}, wireDevice(u"bench"_s), u"R-1"_s, true};
    EXPECT_EQ(chunk.encoded(),
              R"({"last_synced_at":"2025-03-01T09:00:00Z","changes":[{"entity":"work_orders","action":"update",)"
              R"("local_id":"L-1","server_id":"S-1","data":{"due_date":"2025-03-02T00:00:00Z","signature_data":"AP8Q"},)"
              R"("modified_at":"2025-03-01T14:05:09Z","version":3}],"device_info":{"device_id":)"
              R"("6F9619FF-8B86-D011-B42D-00C04FC964FF","device_type":"Linux","device_name":"bench"},)"
              R"("request_id":"R-1","skip_server_changes":true})")
        << "fractions are cut, data keys stay as they stand, blobs go as Base64, deferred links stay here";
}

TEST(CloudSyncWire, ALogReportLeavesItsAbsentMembersOut)
{
    SyncLogReportDTO report{{u"D-1"_s, u"Linux"_s, std::nullopt, u"square"_s, u"two_way"_s, true, 3, 0,
                             std::nullopt, std::nullopt, std::nullopt}};
    EXPECT_EQ(report.encoded(), R"({"device_id":"D-1","device_type":"Linux","integration":"square",)"
                                R"("direction":"two_way","success":true,"items_pushed":3,"items_pulled":0})");

    // Fills the absent members of the same report and encodes it again. Their keys take fixed
    // places, such as device_name between device_type and integration, and are not appended in the
    // order of assignment.
    report.deviceName = u"bench"_s;
    report.entityBreakdown = QList<QMap<QString, QString>>{{{u"entity_name"_s, u"items"_s}}};
    report.errors = QStringList{u"timeout"_s};
    report.durationMs = 1500;
    EXPECT_EQ(report.encoded(), R"({"device_id":"D-1","device_type":"Linux","device_name":"bench",)"
                                R"("integration":"square","direction":"two_way","success":true,"items_pushed":3,)"
                                R"("items_pulled":0,"entity_breakdown":[{"entity_name":"items"}],)"
                                R"("errors":["timeout"],"duration_ms":1500})");
}

TEST(CloudSyncWire, ASyncReplyReadsWholeOrNotAtAll)
{
    // The server time carries an offset, so 16:05:09+02:00 has to arrive as 14:05:09 UTC. The
    // unknown key "extra" is passed over, and a due date of "x" is accepted because data values
    // are read as plain text.
    const QByteArray good = R"({"server_time":"2025-03-01T16:05:09+02:00","results":[)"
                            R"({"entity":"customers","local_id":"L-1","server_id":"S-1","status":"rejected",)"
                            R"("version":2,"field_errors":["email"],"extra":1}],"server_changes":[)"
                            R"({"entity":"customers","action":"update","server_id":"S-2",)"
                            R"("data":{"first_name":"Ann","due_date":"x"},"modified_at":"2025-03-01T14:05:09.5Z"}]})";
    const Result<CloudSyncResponse> reply = decodeWire<CloudSyncResponse>(good);
    ASSERT_TRUE(reply) << reply.error().message.toStdString();
    EXPECT_EQ(reply.value().serverTime, wireUtc(14, 5, 9, 0));
    // ASSERT_EQ leaves the test on a mismatch, so the [0] below never reaches into an empty list.
    ASSERT_EQ(reply.value().results.size(), 1);
    EXPECT_EQ(reply.value().results[0].status, u"rejected"_s) << "an unknown status is read";
    EXPECT_EQ(reply.value().results[0].fieldErrors, QStringList{u"email"_s});
    ASSERT_EQ(reply.value().serverChanges.size(), 1);
    // The keys come back sorted, due_date first although first_name was sent before it. They are
    // not turned into member names as the keys around them are.
    EXPECT_EQ(reply.value().serverChanges[0].data.keys(), (QStringList{u"due_date"_s, u"first_name"_s}))
        << "data keys stay as sent";
    // A missing version is none, while a version of 1.5 among the broken bodies below is an error.
    EXPECT_EQ(reply.value().serverChanges[0].version, std::nullopt);

    // Every body breaks one rule. A single bad entry makes the whole reply fail, so a caller gets
    // no list with that entry silently dropped.
    const struct {
        const char* why;
        QByteArray body;
    } broken[] = {
        {"no server changes", R"({"server_time":"2025-03-01T14:05:09Z","results":[]})"},
        {"a result without a server id",
         R"({"server_time":"2025-03-01T14:05:09Z","server_changes":[],"results":[)"
         R"({"entity":"boms","local_id":"L","status":"created"}]})"},
        {"a fractional version",
         R"({"server_time":"2025-03-01T14:05:09Z","server_changes":[],"results":[)"
         R"({"entity":"boms","local_id":"L","server_id":"S","status":"created","version":1.5}]})"},
        {"a server time that is no time", R"({"server_time":"yesterday","results":[],"server_changes":[]})"},
        {"a data value that is no text",
         R"({"server_time":"2025-03-01T14:05:09Z","results":[],"server_changes":[{"entity":"boms",)"
         R"("action":"create","server_id":"S","data":{"quantity":3},"modified_at":"2025-03-01T14:05:09Z"}]})"},
    };
    for (const auto& c : broken)
        EXPECT_FALSE(decodeWire<CloudSyncResponse>(c.body)) << c.why;
}

TEST(CloudSyncWire, ASyncLogPageReadsItsEntriesStrictly)
{
    const QByteArray page = R"({"logs":[{"id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","device_id":"D",)"
                            R"("device_type":"web","integration":"cloud","direction":"push","success":true,)"
                            R"("items_pushed":3,"items_pulled":1,"entity_breakdown":[{"entity_name":"boms"}],)"
                            R"("duration_ms":1500,"created_at":"2025-03-01T14:05:09Z"}],)"
                            R"("total_count":51,"page":2,"per_page":50})";
    const Result<SyncLogResponseDTO> read = decodeWire<SyncLogResponseDTO>(page);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(read.value().totalCount, 51);
    ASSERT_EQ(read.value().logs.size(), 1);
    const SyncLogEntryDTO& entry = read.value().logs[0];
    EXPECT_EQ(entry.id, QUuid(u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s));
    EXPECT_EQ(entry.entityBreakdown, (QList<QMap<QString, QString>>{{{u"entity_name"_s, u"boms"_s}}}));
    EXPECT_EQ(entry.deviceName, std::nullopt);
    EXPECT_EQ(entry.createdAt, wireUtc(14, 5, 9, 0));

    // Each pair swaps one piece of the good page for a bad one; the empty replacement removes
    // total_count altogether. The first text must match the page exactly, otherwise the body stays
    // good and the expectation fails.
    for (const auto& [from, to] : {std::pair{"3f2504e0-4f89-41d3-9a0c-0305e82c3301", "not-a-uuid"},
                                   std::pair{R"({"entity_name":"boms"})", R"({"count":3})"},
                                   std::pair{R"("total_count":51,)", ""}}) {
        const QByteArray body = QByteArray(page).replace(from, to);
        EXPECT_FALSE(decodeWire<SyncLogResponseDTO>(body)) << to;
    }
}

TEST(CloudSyncWire, AConflictEntryKeepsItsKeysAndCountsSecondsFrom2001)
{
    // Seconds count from the start of 2001 in UTC, so this time is written as 10 and the one 500
    // ms later as 10.5. The timestamp lies a quarter of a second before the start and becomes
    // -0.25. Halves and quarters are exact in binary, which lets the times read back be compared
    // for equality.
    const QDateTime tenSeconds(QDate(2001, 1, 1), QTime(0, 0, 10), Qt::UTC);
    const SyncConflict conflict{u"customers"_s, u"S-1"_s, tenSeconds, tenSeconds.addMSecs(500), u"local"_s,
                                QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59, 750), Qt::UTC)};
    const QByteArray written = JsonField::compactText(conflict.toJson());
    EXPECT_EQ(written, R"({"entity":"customers","serverId":"S-1","localModified":10,"serverModified":10.5,)"
                       R"("winner":"local","timestamp":-0.25})");

    const Result<SyncConflict> read = JsonReply::decode<SyncConflict>(written, JsonReply::Keys::AsSent);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(read.value().localModified, conflict.localModified);
    EXPECT_EQ(read.value().serverModified, conflict.serverModified);
    EXPECT_EQ(read.value().timestamp, conflict.timestamp);

    // The first entry has a number of seconds far beyond what a date can hold. The second spells
    // its key server_id, which is not mapped under AsSent, so serverId is missing.
    for (const char* broken : {R"({"entity":"a","serverId":"S","localModified":1e300,"serverModified":0,)"
                               R"("winner":"local","timestamp":0})",
                               R"({"entity":"a","server_id":"S","localModified":0,"serverModified":0,)"
                               R"("winner":"local","timestamp":0})"})
        EXPECT_FALSE(JsonReply::decode<SyncConflict>(broken, JsonReply::Keys::AsSent)) << broken;
}

TEST(CloudSyncWire, AConflictListsTheFieldsThatDifferInOrder)
{
    SyncConflictDetail detail;
    // Only sku is equal on both sides and stays out of the list. A field held by one side alone
    // counts as differing, even Zone with its empty text. The order follows character codes: the
    // capital Z comes before the small letters, and "status" before the longer "status_raw".
    detail.localData = {{u"name"_s, u"Bolt"_s}, {u"status"_s, u"open"_s}, {u"sku"_s, u"B-1"_s}};
    detail.serverData = {{u"name"_s, u"Bolt M4"_s}, {u"sku"_s, u"B-1"_s}, {u"sort_order"_s, u"2"_s},
                         {u"status_raw"_s, u"open"_s}, {u"Zone"_s, u""_s}};
    EXPECT_EQ(detail.conflictingFields(),
              (QStringList{u"Zone"_s, u"name"_s, u"sort_order"_s, u"status"_s, u"status_raw"_s}));
    EXPECT_EQ(detail.resolution.kind(), ConflictResolution::Kind::Pending);
    EXPECT_TRUE(SyncConflictDetail().conflictingFields().isEmpty());
}

TEST(CloudSyncWire, TheServiceTimeFormIsWholeSecondsInUtc)
{
    EXPECT_EQ(APISyncService::iso8601.format(wireUtc(14, 5, 9, 999)), u"2025-03-01T14:05:09Z"_s);
    // All three texts name the same whole second: the half second is dropped on reading and the
    // +02:00 offset is worked in.
    for (const QStringView text : {u"2025-03-01T14:05:09.5Z", u"2025-03-01T16:05:09+02:00", u"2025-03-01T14:05:09Z"}) {
        const std::optional<QDateTime> read = APISyncService::iso8601.parse(text);
        EXPECT_EQ(read, wireUtc(14, 5, 9, 0)) << text.toString().toStdString();
        // Two QDateTime values are equal when they mean the same instant, so a result that kept
        // its +02:00 offset would pass the line above. The UTC form needs its own check.
        EXPECT_EQ(read->timeSpec(), Qt::UTC);
    }
    // A date without a time is refused, not read as midnight.
    EXPECT_EQ(APISyncService::iso8601.parse(u"2025-03-01"), std::nullopt);
}
