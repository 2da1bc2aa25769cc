#include "Platform/UuidText.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

const QUuid kSample(0xE621E1F8, 0xC36C, 0x495A, 0x93, 0xFC, 0x0C, 0x24, 0x7A, 0x3E, 0x6E, 0x5F);

} // namespace

TEST(UuidTextTest, FormatsUpperCaseWithoutBraces)
{
    EXPECT_EQ(UuidText::format(kSample), QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    EXPECT_EQ(UuidText::format(QUuid()), QStringLiteral("00000000-0000-0000-0000-000000000000"));
}

TEST(UuidTextTest, ParsesOnlyTheBareHyphenatedForm)
{
    const struct {
        QStringView text;
        std::optional<QUuid> expected;
    } cases[] = {
        {u"E621E1F8-C36C-495A-93FC-0C247A3E6E5F", kSample},
        {u"e621e1f8-c36c-495a-93fc-0c247a3e6e5f", kSample},
        {u"00000000-0000-0000-0000-000000000000", QUuid()},
        {u"{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}", std::nullopt},
        {u"E621E1F8C36C495A93FC0C247A3E6E5F", std::nullopt},
        {u" E621E1F8-C36C-495A-93FC-0C247A3E6E5F", std::nullopt},
        {u"E621E1F8-C36C-495A-93FC-0C247A3E6E5", std::nullopt},
        {u"E621E1F8-C36C-495A-93FC-0C247A3E6E5F0", std::nullopt},
        {u"E621E1F8-C36C-495A-93FC0-C247A3E6E5F", std::nullopt},
        {u"G621E1F8-C36C-495A-93FC-0C247A3E6E5F", std::nullopt},
        {u"E621E1F8-C36C-495A-93FC+0C247A3E6E5F", std::nullopt},
        {u"\uFF25621E1F8-C36C-495A-93FC-0C247A3E6E5F", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UuidText::parse(c.text), c.expected) << c.text.toString().toStdString();
}

TEST(UuidTextTest, RandomIdsRoundTripThroughText)
{
    const QUuid first = UuidText::random();
    const QUuid second = UuidText::random();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(UuidText::parse(UuidText::format(first)), first);
}

TEST(UuidTextTest, BatchOfRandomIdsAreDistinctVersionFourAndFormatLikeQUuid)
{
    QUuid drawn[300];
    UuidText::random(drawn, std::size(drawn));
    QSet<QString> texts;
    for (const QUuid& uuid : drawn) {
        EXPECT_EQ(uuid.version(), QUuid::Random);
        EXPECT_EQ(uuid.variant(), QUuid::DCE);
        const QString text = UuidText::format(uuid);
        EXPECT_EQ(text, uuid.toString(QUuid::WithoutBraces).toUpper());
        EXPECT_EQ(UuidText::parse(text), uuid);
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), qsizetype(std::size(drawn)));
    EXPECT_EQ(UuidText::format(QUuid(0x0123ABCD, 0x4EF5, 0x6789, 0xA0, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5, 0x06, 0x17)),
              u"0123ABCD-4EF5-6789-A0B1-C2D3E4F50617");
}
