/*
 * Pins the text made from doubles: the shortest digits that read back as the same value, with a
 * decimal point kept even for whole numbers and exponents.
 */
#include "Platform/NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, ShortestRoundTripAlwaysWithAPoint)
{
    const std::vector<std::pair<double, const char*>> cases{
        {72, "72.0"},
        {153, "153.0"},
        {247.5, "247.5"},
        {0.28 * 72, "20.160000000000004"},
        {0.04 * 153, "6.12"},
        {-3, "-3.0"},
        {0, "0.0"},
        {1e16, "1.0e+16"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(NumberText::shortest(value), QString::fromLatin1(expected)) << expected;
}
