/*
 * Checks a set of record ids that is kept as runs of consecutive numbers for each entity type. One
 * test compares it with a plain QSet through a long random sequence, another counts the runs to
 * show that neighbours merge and removals split, and the last covers copying, uniting and
 * subtracting. The entity descriptor is part of an id, so equal numbers of two types are different
 * members.
 */
#include "StoreTestTypes.h"

#include "Platform/Store/IdentifierSet.h"

#include <QList>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

QList<PersistentIdentifier> listed(const IdentifierSet& set)
{
    return QList<PersistentIdentifier>(set.cbegin(), set.cend());
}

// Runs added, removed and looked up at random over two types, the set
// checked against a plain set of the same ids after each step.
TEST(IdentifierSet, AgreesWithAPlainSetThroughRandomRunsAddedAndRemoved)
{
    const EntityDescriptor* types[] = {&TestRecord::entity(), &TestOwner::entity()};
    // The fixed seed repeats the same sequence on each run, so a failing step number can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 1);
    std::uniform_int_distribution<qint64> start(1, 120);
    std::uniform_int_distribution<qint64> length(0, 9);
    IdentifierSet set;
    QSet<PersistentIdentifier> expected;
    for (int step = 0; step < 2000; ++step) {
        const EntityDescriptor& entity = *types[pick(random)];
        const qint64 first = start(random);
        const qint64 last = first + length(random);
        // The first 300 steps only add, so that later removals meet runs to shorten, split or
        // delete; after that adding and removing are equally likely.
        const bool adding = step < 300 || pick(random) == 0;
        if (adding)
            set.insertRun(entity, first, last);
        else
            set.removeRun(entity, first, last);
        for (qint64 id = first; id <= last; ++id) {
            if (adding)
                expected.insert({&entity, id});
            else
                expected.remove({&entity, id});
        }
        ASSERT_EQ(set.size(), expected.size()) << "step " << step;
        // Runs start at 1 to 120 and reach at most 9 further, to 129. Looking from 0 to 132 also
        // catches a run that spills past either end.
        for (qint64 id = 0; id <= 132; ++id) {
            for (const EntityDescriptor* type : types)
                ASSERT_EQ(set.contains({type, id}), expected.contains({type, id})) << "step " << step << " id " << id;
        }
        for (const EntityDescriptor* type : types) {
            const bool held = std::any_of(expected.cbegin(), expected.cend(),
                                          [type](const PersistentIdentifier& id) { return id.entity == type; });
            ASSERT_EQ(set.touches(*type), held) << "step " << step;
        }
    }
    const QList<PersistentIdentifier> all = listed(set);
    EXPECT_EQ(QSet<PersistentIdentifier>(all.cbegin(), all.cend()), expected);
    // Building a QSet hides duplicates, so the list's length is compared as well.
    EXPECT_EQ(all.size(), expected.size()) << "each id once";
}

TEST(IdentifierSet, ConsecutiveIdsOfATypeTakeOneRunWhateverTheirOrder)
{
    IdentifierSet set;
    // The upper half goes in as one run, then 500'000 down to 1 each extend it at its lower end.
    // That leaves one run of a million records plus one for the owner.
    set.insertRun(TestRecord::entity(), 500'001, 1'000'000);
    for (qint64 id = 500'000; id >= 1; --id)
        set.insert({&TestRecord::entity(), id});
    set.insert({&TestOwner::entity(), 3});
    int runs = 0;
    set.forEachRun([&runs](const EntityDescriptor&, qint64, qint64) { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(set.size(), 1'000'001);

    // Taking out 42 leaves 1 to 41 and 43 to 1'000'000, which with the owner's run makes three.
    set.remove({&TestRecord::entity(), 42});
    runs = 0;
    set.forEachRun([&runs](const EntityDescriptor&, qint64, qint64) { ++runs; });
    EXPECT_EQ(runs, 3) << "a removal inside a run splits it";
    EXPECT_FALSE(set.contains({&TestRecord::entity(), 42}));
    EXPECT_TRUE(set.contains({&TestRecord::entity(), 43}));
}

TEST(IdentifierSet, CopiesUniteAndSubtractWithoutChangingEachOther)
{
    const IdentifierSet saved{{&TestRecord::entity(), 1}, {&TestRecord::entity(), 2}, {&TestOwner::entity(), 9}};
    IdentifierSet held = saved;
    held.remove({&TestRecord::entity(), 1});
    EXPECT_EQ(saved.size(), 3) << "the copy changed alone";
    EXPECT_EQ(held, (IdentifierSet{{&TestRecord::entity(), 2}, {&TestOwner::entity(), 9}}));

    IdentifierSet gathered;
    gathered.unite(saved).unite(IdentifierSet{{&TestRecord::entity(), 3}});
    EXPECT_EQ(gathered, (IdentifierSet{{&TestRecord::entity(), 1},
                                       {&TestRecord::entity(), 2},
                                       {&TestRecord::entity(), 3},
                                       {&TestOwner::entity(), 9}}));
    // Held has 2 and the owner's 9, so 1 and 3 remain and the owner type must vanish from the set
    // entirely.
    gathered.subtract(held);
    EXPECT_EQ(gathered, (IdentifierSet{{&TestRecord::entity(), 1}, {&TestRecord::entity(), 3}}));
    EXPECT_FALSE(gathered.touches(TestOwner::entity()));
    // Subtracting a set from itself changes the runs being read, and still has to end empty.
    gathered.subtract(gathered);
    EXPECT_TRUE(gathered.isEmpty());
    EXPECT_EQ(saved.size(), 3);
}

}
