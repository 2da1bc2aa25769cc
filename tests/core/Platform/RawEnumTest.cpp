/*
 * Checks a constexpr table that ties enum cases to their stored text, in both directions. Text to
 * case is an exact match that yields nothing, or a caller's fallback, when the text is unknown;
 * case to text must lead back to the same case.
 */
#include "Platform/RawEnum.h"

#include <gtest/gtest.h>

namespace {

enum class Finish { Matte, Gloss, Satin };

constexpr auto kFinish = makeRawEnum<Finish>({
    {Finish::Matte, u"matte"},
    {Finish::Gloss, u"gloss"},
    {Finish::Satin, u"satin"},
});

} // namespace

TEST(RawEnumTest, BuildsCasesOnlyFromExactRawValues)
{
    const struct {
        QStringView text;
        std::optional<Finish> expected;
    } cases[] = {
        {u"matte", Finish::Matte},
        {u"satin", Finish::Satin},
        {u"Matte", std::nullopt},
        {u"matte ", std::nullopt},
        {u"mat", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kFinish.fromRaw(c.text), c.expected) << c.text.toString().toStdString();
}

TEST(RawEnumTest, ReadsUnknownStoredTextAsTheFallback)
{
    // The first fallback differs from the expected case, so a lookup that ignored the text would
    // fail here. In the next line a mere difference in letter case already counts as unknown.
    EXPECT_EQ(kFinish.readOr(u"gloss", Finish::Matte), Finish::Gloss);
    EXPECT_EQ(kFinish.readOr(u"GLOSS", Finish::Matte), Finish::Matte);
    EXPECT_EQ(kFinish.readOr(u"metallic", Finish::Satin), Finish::Satin);
}

TEST(RawEnumTest, ListsCasesInDeclaredOrderAndRoundTripsRawText)
{
    const QList<Finish> all = kFinish.allCases();
    EXPECT_EQ(all, (QList<Finish>{Finish::Matte, Finish::Gloss, Finish::Satin}));
    for (const Finish finish : all)
        EXPECT_EQ(kFinish.fromRaw(kFinish.raw(finish)), finish);
    EXPECT_EQ(kFinish.raw(Finish::Gloss), QStringLiteral("gloss"));
}
