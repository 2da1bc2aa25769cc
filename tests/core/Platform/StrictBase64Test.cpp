#include "Platform/StrictBase64.h"

#include <gtest/gtest.h>

TEST(StrictBase64, ReadsOnlyWholePaddedGroupsOfTheStandardAlphabet)
{
    struct Case {
        std::string_view text;
        std::optional<QByteArray> bytes;
    };
    const Case cases[] = {
        {"", QByteArray()},
        {"QUJD", QByteArray("ABC")},
        {"QUI=", QByteArray("AB")},
        {"QQ==", QByteArray("A")},
        {"+/8=", QByteArray("\xfb\xff", 2)},
        {"QUI", std::nullopt},
        {"QQ", std::nullopt},
        {"A===", std::nullopt},
        {"====", std::nullopt},
        {"QQ=A", std::nullopt},
        {"QQ==QUJD", std::nullopt},
        {"QU\nJD", std::nullopt},
        {"QUJD ", std::nullopt},
        {"-_8=", std::nullopt},
        {"!!!!", std::nullopt},
    };
    for (const Case& read : cases)
        EXPECT_EQ(StrictBase64::decode(read.text), read.bytes) << read.text;
}
