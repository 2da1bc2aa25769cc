#include "Platform/Iso8601.h"

#include <gtest/gtest.h>

namespace {

// The byte reader must accept exactly what the text reader accepts.
std::optional<QDateTime> parseBytes(QStringView text)
{
    const std::string bytes = text.toString().toStdString();
    return Iso8601::parse(std::string_view(bytes));
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, millisecond), Qt::UTC);
}

} // namespace

TEST(Iso8601Test, FormatsUtcWithMilliseconds)
{
    const struct {
        QDateTime time;
        QString expected;
    } cases[] = {
        {utc(2025, 6, 5, 15, 41, 0, 123), QStringLiteral("2025-06-05T15:41:00.123Z")},
        {utc(2025, 1, 2, 3, 4, 5, 0), QStringLiteral("2025-01-02T03:04:05.000Z")},
        {QDateTime(QDate(2025, 1, 1), QTime(1, 30), Qt::OffsetFromUTC, 2 * 3600),
         QStringLiteral("2024-12-31T23:30:00.000Z")},
        {QDateTime(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Iso8601::format(c.time), c.expected) << c.expected.toStdString();
}

TEST(Iso8601Test, FormatsWholeSecondsByCuttingTheFraction)
{
    const struct {
        QDateTime time;
        QString expected;
    } cases[] = {
        {utc(2025, 3, 1, 14, 5, 9, 750), QStringLiteral("2025-03-01T14:05:09Z")},
        {utc(2025, 12, 31, 23, 59, 59, 999), QStringLiteral("2025-12-31T23:59:59Z")},
        {utc(1969, 12, 31, 23, 59, 59, 500), QStringLiteral("1969-12-31T23:59:59Z")},
        {QDateTime(QDate(2025, 1, 1), QTime(1, 30, 0, 10), Qt::OffsetFromUTC, 2 * 3600),
         QStringLiteral("2024-12-31T23:30:00Z")},
        {QDateTime(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Iso8601::formatSeconds(c.time), c.expected) << c.expected.toStdString();
}

TEST(Iso8601Test, ParsesZonedTimesToUtc)
{
    const QDateTime expected = utc(2025, 6, 5, 15, 41, 0, 123);
    const QStringView accepted[] = {
        u"2025-06-05T15:41:00.123Z",
        u"2025-06-05T15:41:00.1239999Z",
        u"2025-06-05T17:41:00.123+02:00",
        u"2025-06-05T17:41:00.123+0200",
        u"2025-06-05T10:11:00.123-05:30",
        u"2025-06-06T00:41:00.123+09:00",
    };
    for (const QStringView text : accepted) {
        const std::optional<QDateTime> parsed = Iso8601::parse(text);
        ASSERT_TRUE(parsed.has_value()) << text.toString().toStdString();
        EXPECT_EQ(*parsed, expected) << text.toString().toStdString();
        EXPECT_EQ(parsed->timeSpec(), Qt::UTC);
        EXPECT_EQ(parseBytes(text), expected) << text.toString().toStdString();
    }
    EXPECT_EQ(Iso8601::parse(u"2025-06-05T15:41:00Z"), utc(2025, 6, 5, 15, 41, 0, 0));
    EXPECT_EQ(Iso8601::parse(u"2025-06-05T15:41:00.5Z"), utc(2025, 6, 5, 15, 41, 0, 500));
}

TEST(Iso8601Test, RejectsIncompleteOrMalformedText)
{
    const QStringView rejected[] = {
        u"",
        u"2025-06-05",
        u"2025-06-05T15:41:00",
        u"2025-06-05T15:41Z",
        u"2025-06-05 15:41:00Z",
        u"2025-06-05t15:41:00z",
        u"2025-06-05T15:41:00.Z",
        u"2025-06-05T15:41:00+02",
        u"2025-06-05T15:41:00+2:00",
        u"2025-06-05T15:41:00+24:00",
        u"2025-13-05T15:41:00Z",
        u"2025-02-30T15:41:00Z",
        u"2025-06-05T24:00:00Z",
        u"2025-06-05T15:41:60Z",
        u"25-06-05T15:41:00Z",
        u"2025-06-05T15:41:00Z ",
        u" 2025-06-05T15:41:00Z",
        u"2025-06-05T15:41:00.123ZZ",
        u"0000-06-05T15:41:00Z",
        u"2025-06-05T15:41:00\u00B9Z",
    };
    for (const QStringView text : rejected) {
        EXPECT_FALSE(Iso8601::parse(text).has_value()) << text.toString().toStdString();
        EXPECT_FALSE(parseBytes(text).has_value()) << text.toString().toStdString();
    }
}

TEST(Iso8601Test, FormatAndParseRoundTrip)
{
    const QDateTime time = utc(1999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(Iso8601::parse(Iso8601::format(time)), time);
}
