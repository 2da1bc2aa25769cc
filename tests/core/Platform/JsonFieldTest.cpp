#include "Platform/JsonField.h"

#include <gtest/gtest.h>

using Json = JsonField::Json;

namespace {

struct StockItem {
    QString name;
    int count = 0;

    bool operator==(const StockItem&) const = default;
};

std::optional<StockItem> decodeStockItem(const Json& json)
{
    const std::optional<QString> name = JsonField::toText(json.at("name"));
    if (!name)
        return std::nullopt;
    return StockItem{*name, json.at("count").get<int>()};
}

Json encodeStockItem(const StockItem& item)
{
    return Json{{"name", JsonField::toJson(item.name)}, {"count", item.count}};
}

std::optional<QByteArray> bytes(const char* text)
{
    return QByteArray(text);
}

} // namespace

TEST(JsonFieldTest, UnreadableFieldsReadAsEmpty)
{
    const std::optional<QByteArray> unreadable[] = {
        std::nullopt,
        bytes(""),
        bytes("not json"),
        bytes("[1,"),
        bytes("null"),
        bytes("\"text\""),
        bytes("[\"\xff\"]"),
    };
    for (const std::optional<QByteArray>& field : unreadable) {
        const std::optional<QByteArray> before = field;
        EXPECT_TRUE(JsonField::readStringList(field).isEmpty()) << field.value_or("<absent>").toStdString();
        EXPECT_TRUE(JsonField::readStringMap(field).isEmpty()) << field.value_or("<absent>").toStdString();
        EXPECT_TRUE(JsonField::readList<StockItem>(field, decodeStockItem).isEmpty());
        EXPECT_EQ(field, before);
    }
}

TEST(JsonFieldTest, OneBadElementEmptiesTheWhole)
{
    EXPECT_TRUE(JsonField::readStringList(bytes(R"(["a", 2, "c"])")).isEmpty());
    EXPECT_TRUE(JsonField::readStringList(bytes(R"({"a": "b"})")).isEmpty());
    EXPECT_TRUE(JsonField::readStringMap(bytes(R"({"a": "b", "c": null})")).isEmpty());
    EXPECT_TRUE(JsonField::readStringMap(bytes(R"(["a"])")).isEmpty());
    const std::optional<QByteArray> malformedItems[] = {
        bytes(R"([{"name": "bolt", "count": 2}, {"name": 7, "count": 1}])"),
        bytes(R"([{"name": "bolt", "count": 2}, {"name": "nut"}])"),
        bytes(R"([{"name": "bolt", "count": 2}, {"name": "nut", "count": "many"}])"),
    };
    for (const std::optional<QByteArray>& field : malformedItems)
        EXPECT_TRUE(JsonField::readList<StockItem>(field, decodeStockItem).isEmpty()) << field->toStdString();
}

TEST(JsonFieldTest, WritesCompactJsonInBuiltOrder)
{
    EXPECT_EQ(JsonField::writeStringList({}), QByteArray("[]"));
    EXPECT_EQ(JsonField::writeStringMap({}), QByteArray("{}"));
    EXPECT_EQ(JsonField::writeStringList({QStringLiteral("a"), QStringLiteral("\u00e9 \"q\"")}),
              QByteArray("[\"a\",\"\xc3\xa9 \\\"q\\\"\"]"));
    EXPECT_EQ(JsonField::writeStringMap({{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("a"), QStringLiteral("1")}}),
              QByteArray(R"({"a":"1","b":"2"})"));
    const auto keysReversed = [](const int& value) { return Json{{"z", value}, {"a", value + 1}}; };
    EXPECT_EQ(JsonField::writeList<int>({1}, keysReversed), QByteArray(R"([{"z":1,"a":2}])"));
}

TEST(JsonFieldTest, UnencodableValueLeavesTheFieldAbsent)
{
    const auto invalidUtf8 = [](const int&) { return Json(std::string("\xff\xfe")); };
    EXPECT_EQ(JsonField::writeList<int>({1}, invalidUtf8), std::nullopt);
}

TEST(JsonFieldTest, RoundTripsWhatItWrites)
{
    const QList<StockItem> items{{QStringLiteral("bolt \u00bd\""), 2}, {QStringLiteral("nut"), 0}};
    EXPECT_EQ(JsonField::readList<StockItem>(JsonField::writeList<StockItem>(items, encodeStockItem), decodeStockItem), items);

    const QMap<QString, QString> map{{QStringLiteral("colour"), QStringLiteral("#3B82F6")}, {QStringLiteral("\u00fc"), {}}};
    EXPECT_EQ(JsonField::readStringMap(JsonField::writeStringMap(map)), map);

    const QStringList list{QStringLiteral("z"), QStringLiteral("a"), QString()};
    EXPECT_EQ(JsonField::readStringList(JsonField::writeStringList(list)), list);
}
