#include "Platform/FlatHashMap.h"

#include <gtest/gtest.h>

#include <QSet>

#include <vector>

namespace {

// Every key lands on the same slot, so each lookup walks the probe run,
// wrapping round the end of the array.
struct CollidingKey {
    int number = 0;
    friend bool operator==(const CollidingKey&, const CollidingKey&) = default;
};

size_t qHash(const CollidingKey&, size_t)
{
    return 15;
}

TEST(FlatHashMap, FindsEveryKeyAcrossGrowthAndNoOther)
{
    std::vector<int> things(10000);
    FlatHashMap<const int*, qint64> map;
    for (size_t i = 0; i < things.size(); ++i)
        map.insert(&things[i], qint64(i) * 3);
    ASSERT_EQ(map.size(), qsizetype(things.size()));
    for (size_t i = 0; i < things.size(); ++i) {
        const qint64* found = map.find(&things[i]);
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, qint64(i) * 3);
    }
    const int elsewhere = 0;
    EXPECT_EQ(map.find(&elsewhere), nullptr);
    const FlatHashMap<const int*, qint64> empty;
    EXPECT_EQ(empty.find(&elsewhere), nullptr);

    QSet<const int*> visited;
    map.forEach([&visited](const int* key, qint64) { visited.insert(key); });
    EXPECT_EQ(visited.size(), qsizetype(things.size()));
}

TEST(FlatHashMap, ALaterValueTakesTheEntryOverAndReservingKeepsEntries)
{
    FlatHashMap<CollidingKey, int> map;
    for (int number = 0; number < 8; ++number)
        map.insert({number}, number);
    EXPECT_EQ(*map.find({7}), 7);
    EXPECT_EQ(map.find({8}), nullptr);
    for (int number = 8; number < 20; ++number)
        map.insert({number}, number);
    map.reserve(1000);
    EXPECT_EQ(map.insert({7}, 70), 70);
    EXPECT_EQ(map.size(), 20);
    for (int number = 0; number < 20; ++number) {
        const int* found = map.find({number});
        ASSERT_NE(found, nullptr) << number;
        EXPECT_EQ(*found, number == 7 ? 70 : number);
    }
    EXPECT_EQ(map.find({20}), nullptr);
}

}
