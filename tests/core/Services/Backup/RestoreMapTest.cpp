#include "Services/Backup/RestoreMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

struct RestoredThing {
    int made = 0;
};

TEST(RestoreMapUuidKey, ReadsOnlyTheWritersUpperCaseUuidText)
{
    const std::optional<RestoreMapUuidKey> key = RestoreMapUuidKey::of(u"0123ABCD-4567-89EF-FEDC-BA9876543210");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->high, 0x0123ABCD456789EFull);
    EXPECT_EQ(key->low, 0xFEDCBA9876543210ull);

    const std::array<QString, 8> others = {
        QStringLiteral("0123abcd-4567-89ef-fedc-ba9876543210"),
        QStringLiteral("0123ABCD-4567-89EF-FEDC-BA987654321g"),
        QStringLiteral("{0123ABCD-4567-89EF-FEDC-BA9876543210}"),
        QStringLiteral(" 0123ABCD-4567-89EF-FEDC-BA987654321"),
        QStringLiteral("0123ABCD-4567-89EF-FEDC-BA98765432100"),
        QStringLiteral("0123ABCD04567-89EF-FEDC-BA9876543210"),
        QStringLiteral("item-1"),
        QString(),
    };
    for (const QString& text : others)
        EXPECT_FALSE(RestoreMapUuidKey::of(text).has_value()) << text.toStdString();
}

// Ids compare as exact texts whichever way they are held: an id in
// another case is another id, and a later form with an id takes it over.
TEST(RestoreMap, FindsEachIdByItsExactTextAndALaterFormWins)
{
    RestoredThing first, second, third, lower, named;
    const QString upper = QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    RestoreMap<RestoredThing> map;
    map.reserve(4);
    map.insert(upper, &first);
    map.insert(upper, &second);
    map.insert(upper.toLower(), &lower);
    map.insert(QStringLiteral("item-1"), &named);
    map.insert(QStringLiteral("item-1"), &third);

    EXPECT_EQ(map.value(upper), &second);
    EXPECT_EQ(map.value(upper.toLower()), &lower);
    EXPECT_EQ(map.value(QStringLiteral("item-1")), &third);
    EXPECT_EQ(map.value(QStringLiteral("ITEM-1")), nullptr);
    EXPECT_EQ(map.value(QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E50")), nullptr);
    EXPECT_TRUE(map.contains(upper));
    EXPECT_FALSE(map.contains(QStringLiteral(" item-1")));
    EXPECT_EQ(restoreMapLookUp(map, std::optional<QString>()), nullptr);
    EXPECT_EQ(restoreMapLookUp(map, std::optional<QString>(upper)), &second);

    QList<RestoredThing*> values = map.values();
    std::sort(values.begin(), values.end());
    QList<RestoredThing*> expected{&second, &lower, &third};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(values, expected);
}


// Many forms looked up at once, some by text, some without an id, some
// naming nothing, find what one lookup at a time finds, in order.
TEST(RestoreMap, ValuesOfManyFormsAreWhatEachLookupFinds)
{
    std::vector<RestoredThing> things(40);
    RestoreMap<RestoredThing> map;
    QList<std::optional<QString>> ids;
    for (size_t i = 0; i < things.size(); ++i) {
        const QString id = i % 5 == 0 ? QStringLiteral("item-%1").arg(i)
                                      : QStringLiteral("E621E1F8-C36C-495A-93FC-%1").arg(i, 12, 10, QLatin1Char('0'));
        map.insert(id, &things[i]);
        ids.append(id);
        ids.append(i % 3 == 0 ? std::optional<QString>() : std::optional<QString>(id.toLower()));
    }

    const std::vector<RestoredThing*> found = map.valuesOf(ids, [](const std::optional<QString>& id) -> const std::optional<QString>& { return id; });
    ASSERT_EQ(found.size(), size_t(ids.size()));
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(found[size_t(i)], restoreMapLookUp(map, ids.at(i))) << i;
    EXPECT_EQ(found[0], &things[0]);
    EXPECT_EQ(found[2], &things[1]);
    EXPECT_EQ(found[3], nullptr);
}

}
