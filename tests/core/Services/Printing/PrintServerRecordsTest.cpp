#include "Services/Printing/PrintServerConfig.h"
#include "Services/Printing/PrintServerPrinter.h"
#include "Services/Printing/PrintServerReplies.h"
#include "Services/Printing/PrintServerService.h"

#include "DefaultLocale.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

using PrintServerWire::Json;

Json json(const char* text)
{
    return Json::parse(text);
}

const char* const kPrinter = R"({"name":"Office","status":"idle","has_profile":true,"display_name":"Office Printer",
    "brand":"dymo","label_width":144,"labelHeight":72,"role":"general","size_check_enabled":false})";

TEST(PrintServerRecords, CanonicalIdentifiersSplitAtTheFirstTwoNonEmptyPieces)
{
    using Pair = std::optional<std::pair<QString, QString>>;
    const std::pair<const char*, Pair> cases[] = {
        {"server:7F3A:FrontDesk", std::pair{QStringLiteral("7F3A"), QStringLiteral("FrontDesk")}},
        {"server:7F3A:Zone:2", std::pair{QStringLiteral("7F3A"), QStringLiteral("Zone:2")}},
        {"server:7F3A::Zone", std::pair{QStringLiteral("7F3A"), QStringLiteral(":Zone")}},
        {"server::7F3A:Front", std::pair{QStringLiteral("7F3A"), QStringLiteral("Front")}},
        {":server:7F3A:Front", std::pair{QStringLiteral("7F3A"), QStringLiteral("Front")}},
        {"Server:7F3A:Front", std::nullopt},
        {"server:7F3A:", std::nullopt},
        {"server::Front", std::nullopt},
        {"FrontDesk", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const Pair parsed = PrintServerService::parseCanonicalId(QString::fromLatin1(text));
        EXPECT_EQ(parsed, expected) << text;
        const QString original = QString::fromLatin1(text);
        if (parsed && original.startsWith(u"server:") && !original.startsWith(u"server::")) {
            EXPECT_EQ(PrintServerService::canonicalId(parsed->first, parsed->second), original);
        }
    }
}

TEST(PrintServerRecords, PrintersReadSnakeOrCamelKeysAndDescribeTheirStockInAnyLocale)
{
    DefaultLocale german(QStringLiteral("de_DE"));
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::optional<PrintServerPrinter> printer = PrintServerPrinter::decode(json(kPrinter));
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->labelWidth, 144);
    EXPECT_EQ(printer->labelHeight, 72);
    EXPECT_EQ(printer->labelSizeDescription(), QStringLiteral("2.00 x 1.00 in"));
    EXPECT_TRUE(printer->isAvailable());
    if (previous)
        std::setlocale(LC_NUMERIC, "C");

    PrintServerPrinter other = *printer;
    other.labelWidth = 162;
    other.labelHeight = 90;
    EXPECT_EQ(other.labelSizeDescription(), QStringLiteral("2.25 x 1.25 in"));
    other.labelHeight = 0;
    EXPECT_FALSE(other.labelSizeDescription());
    other.status = QStringLiteral("Idle");
    EXPECT_FALSE(other.isAvailable());
}

TEST(PrintServerRecords, ARequiredFieldMissingNullOrMistypedFailsTheWholeReply)
{
    const std::string printer(kPrinter);
    EXPECT_FALSE(PrintersListResponse::decode(json(("{\"printers\":[" + printer + "]}").c_str())));
    EXPECT_TRUE(PrintersListResponse::decode(json(("{\"printers\":[" + printer + "],\"size_check_global\":true}").c_str())));
    EXPECT_FALSE(PrintServerPrinter::decode(json(R"({"name":"Office","status":null})")));
    EXPECT_FALSE(PrintBatchResponse::decode(json(R"({"job_ids":["a"],"count":"2","status":"ok"})")));
    EXPECT_FALSE(PrintBatchResponse::decode(json(R"({"job_ids":["a"],"count":2.5,"status":"ok"})")));

    EXPECT_TRUE(PrintServerHealth::decode(json(R"({"status":"ok","hostname":"h","printers":2,"version":"1"})")));
    EXPECT_FALSE(PrintServerHealth::decode(json(R"({"status":"ok","hostname":"h","printers":2})")));
    EXPECT_TRUE(PrintServerHealth::decode(
        json(R"({"status":"ok","hostname":"h","printers":2,"version":"1","wifi":null,"ip":"10.0.0.2"})")));

    const auto mismatch = SizeMismatchError::decode(json(R"({"error":"size","message":"Load 2x1 labels",
        "job_size":{"width_points":144,"height_points":72},"printer_size":{"width_points":162,"height_points":90}})"));
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(mismatch->message, QStringLiteral("Load 2x1 labels"));
    EXPECT_FALSE(mismatch->suggestion);
    EXPECT_FALSE(SizeMismatchError::decode(
        json(R"({"error":"size","message":"m","job_size":{"width_points":144,"height_points":72}})")));
}

TEST(PrintServerRecords, SnakeCaseKeysBecomeCamelCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"label_width", "labelWidth"}, {"job_ids", "jobIds"},   {"SIZE_CHECK_global", "sizeCheckGlobal"},
        {"_private_", "_private_"},    {"labelWidth", "labelWidth"}, {"__a_b", "__aB"},
    };
    for (const auto& [key, camel] : cases)
        EXPECT_EQ(JsonReplyReader::camelKey(QString::fromLatin1(key)), QString::fromLatin1(camel)) << key;
}

TEST(PrintServerRecords, StoredServersKeepTheirFiveFieldsExactly)
{
    const PrintServerConfig server{QStringLiteral("ID"), QStringLiteral("Shop"), QStringLiteral("10.0.0.5"), 8080, false};
    EXPECT_EQ(server.toStored().dump(), R"({"id":"ID","displayName":"Shop","host":"10.0.0.5","port":8080,"isDiscovered":false})");
    EXPECT_EQ(PrintServerConfig::fromStored(server.toStored()), server);
    EXPECT_FALSE(PrintServerConfig::fromStored(json(R"({"id":"ID","displayName":"Shop","host":"h","port":1})")));
    EXPECT_EQ(server.baseURL(), QStringLiteral("http://10.0.0.5:8080"));
    const PrintServerConfig made = PrintServerConfig::make(QStringLiteral("x"), QStringLiteral("h"), 1, true);
    EXPECT_EQ(made.id.size(), 36);
    EXPECT_EQ(made.id, made.id.toUpper());
}

}
