#include "Platform/JsonReply.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Location {
    QString name;
    std::optional<qint64> count;

    static Location decode(JsonReplyReader& reader) { return {reader.text("name"), reader.optionalInteger("count")}; }
};

// An announcement spells its wire keys itself; its details map keeps its keys.
struct Notice {
    QString title;
    bool isActive = false;
    QMap<QString, QString> details;
    QList<Location> locations;
    std::optional<Location> primary;

    static Notice decode(JsonReplyReader& reader)
    {
        return {reader.text("title"), reader.flag("isActive"), reader.textMap("details"),
                reader.records<Location>("locations"), reader.optionalRecord<Location>("primary")};
    }
};

template <typename T>
Result<T> decodeSnake(const QByteArray& body)
{
    return JsonReply::decode<T>(body, JsonReply::Keys::FromSnakeCase);
}

}

TEST(JsonReply, SnakeCaseKeysTurnIntoCamelCaseAsThePlatformDoes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"total_count", "totalCount"}, {"_user_id_", "_userId_"}, {"_ID", "_ID"},      {"ID", "ID"},
        {"a__b", "aB"},                {"__", "__"},              {"URL_path", "urlPath"}, {"", ""},
    };
    for (const auto& [key, camel] : cases) {
        EXPECT_EQ(JsonReplyReader::camelKey(QString::fromLatin1(key)), QString::fromLatin1(camel)) << key;
        // A record's field finds its member by the same rule.
        const JsonReplyReader::Json object = {{key, 7}, {"other_key", 8}};
        JsonReplyReader reader(object, JsonReplyReader::Keys::FromSnakeCase);
        EXPECT_EQ(reader.optionalInteger(camel), 7) << key;
    }
    // A key that is not ASCII takes the same rule.
    const JsonReplyReader::Json accented = {{"gr\xc3\xb6\xc3\x9f" "e_in_MM", 3}};
    JsonReplyReader reader(accented, JsonReplyReader::Keys::FromSnakeCase);
    EXPECT_EQ(reader.optionalInteger("gr\xf6\xdf" "eInMm"), 3);
}

TEST(JsonReply, ARecordReadsStrictlyAndSaysWhereItBroke)
{
    const QByteArray good = R"({"title":"Hi","is_active":true,"details":{"first_key":"v"},)"
                            R"("locations":[{"name":"A","count":2.0},{"name":"B","count":null}],"primary":null})";
    const Result<Notice> notice = decodeSnake<Notice>(good);
    ASSERT_TRUE(notice) << notice.error().message.toStdString();
    EXPECT_EQ(notice.value().details, (QMap<QString, QString>{{u"first_key"_s, u"v"_s}})) << "map keys stay as sent";
    ASSERT_EQ(notice.value().locations.size(), 2);
    EXPECT_EQ(notice.value().locations[0].count, 2);
    EXPECT_EQ(notice.value().locations[1].count, std::nullopt);
    EXPECT_FALSE(notice.value().primary);

    const std::pair<QByteArray, QString> broken[] = {
        {"", u"The reply is not valid JSON."_s},
        {"{\"title\":\"\xff\"}", u"The reply is not valid JSON."_s},
        {"[]", u"The reply does not have the expected form."_s},
        {R"({"is_active":true,"details":{},"locations":[]})", u"The reply's “title” is missing or not of the expected type."_s},
        {R"({"title":"t","is_active":"yes","details":{},"locations":[]})", u"The reply's “isActive” is missing or not of the expected type."_s},
        {R"({"title":"t","is_active":true,"details":{"n":1},"locations":[]})", u"The reply's “details.n” is missing or not of the expected type."_s},
        {R"({"title":"t","is_active":true,"details":{},"locations":[{"name":"A"},{"count":1}]})",
         u"The reply's “locations[1].name” is missing or not of the expected type."_s},
        {R"({"title":"t","is_active":true,"details":{},"locations":[],"primary":{"name":"A","count":2.5}})",
         u"The reply's “primary.count” is missing or not of the expected type."_s},
    };
    for (const auto& [body, description] : broken) {
        const Result<Notice> decoded = decodeSnake<Notice>(body);
        ASSERT_FALSE(decoded) << body.constData();
        EXPECT_EQ(decoded.error().message, description) << body.constData();
    }
    EXPECT_FALSE(JsonReply::decode<Notice>(good, JsonReply::Keys::AsSent)) << "is_active is no isActive as sent";
}

TEST(JsonReply, WholeRepliesOfListsMapsAndOptionals)
{
    EXPECT_EQ(decodeSnake<std::optional<Location>>("null").value(), std::nullopt);
    EXPECT_EQ(decodeSnake<std::optional<Location>>(R"({"name":"A"})").value()->name, u"A"_s);
    EXPECT_FALSE(decodeSnake<Location>("null"));
    EXPECT_FALSE(decodeSnake<std::optional<Location>>(""));

    const Result<QList<Location>> list = decodeSnake<QList<Location>>(R"([{"name":"A"},{"name":1}])");
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error().message, u"The reply's “[1].name” is missing or not of the expected type."_s);
    EXPECT_EQ(decodeSnake<QList<Location>>("[]").value().size(), 0);

    const Result<QMap<QString, QString>> map = decodeSnake<QMap<QString, QString>>(R"({"status_text":"ok"})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map.value().value(u"status_text"_s), u"ok"_s);
    EXPECT_FALSE((decodeSnake<QMap<QString, QString>>(R"({"a":null})")));
    EXPECT_EQ(decodeSnake<JsonReply::Json>("[1,{}]").value().size(), 2u);
}
