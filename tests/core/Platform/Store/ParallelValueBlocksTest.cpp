/*
 * Reads a large table in numbered blocks and checks that nothing is lost, repeated or reordered.
 * The fixture stores the rows and keeps their expected values in `stored`; its read helper
 * collects each block as it is read and appends it when that block is handed over. Further tests
 * stop the reading early, damage the file beneath an open store, and ask whether a store in memory
 * can be read this way.
 */
#include "StoreFiles.h"
#include "StoreTestTypes.h"
#include "TempStore.h"

#include "Platform/Store/ParallelValueBlocks.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The defaulted comparison covers all three fields, so comparing two vectors checks ids, values
// and order at once.
struct ReadRow {
    qint64 id = 0;
    qint64 count = 0;
    QString title;
    bool operator==(const ReadRow&) const = default;
};

// Records spanning several blocks, with a gap wider than a block where
// records were removed, and one whose id lies far above the rest, as a
// row written by hand may: none of it may cost a block.
class ParallelValueBlocksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModelContext& context = store.context();
        std::vector<TestRecord*> made;
        for (int i = 0; i < 9000; ++i) {
            auto* record = context.create<TestRecord>();
            record->setValue(TestRecord::Count, qint64(i));
            record->setValue(TestRecord::Title, QStringLiteral("Record %1").arg(i));
            made.push_back(record);
        }
        ASSERT_TRUE(context.save().ok());
        // Indices 2100 to 6499 go, which removes 4400 of the 9000 records and leaves 4600.
        for (int i = 2100; i < 6500; ++i)
            context.remove(made[size_t(i)]);
        ASSERT_TRUE(context.save().ok());
        // The highest key is moved to 2^50 by SQL, past the contexts. The expected rows are
        // therefore read through a new context, not through the one that created the records.
        StoreFiles::runSql(store.path(), "UPDATE TestRecord SET _pk = 1125899906842624 WHERE _pk = "
                                         "(SELECT max(_pk) FROM TestRecord)");
        ModelContext reading(store.container());
        for (const TestRecord* record : reading.fetch<TestRecord>().value())
            stored.push_back({record->persistentModelID().id, record->integer(TestRecord::Count),
                              record->text(TestRecord::Title)});
        std::sort(stored.begin(), stored.end(), [](const ReadRow& a, const ReadRow& b) { return a.id < b.id; });
    }

    // Reads the records' count and title, taking blocks until `stopAfter` were taken.
    Result<void> read(std::vector<ReadRow>& taken, qsizetype stopAfter = -1)
    {
        // A block's rows wait in slot block % kBlocksInFlight, so blocks in flight together never
        // share one. Handing a block over empties its slot, which must happen before a later block
        // with the same remainder is read.
        std::array<std::vector<ReadRow>, ParallelValueBlocks::kBlocksInFlight> slots;
        nextBlock = 0;
        return ParallelValueBlocks::read(
            store.container(), TestRecord::entity(), {TestRecord::Count, TestRecord::Title},
            [&](ValueRows&& rows, qsizetype block) {
                std::vector<ReadRow>& slot = slots[size_t(block % ParallelValueBlocks::kBlocksInFlight)];
                for (qsizetype row = 0; row < rows.size(); ++row)
                    slot.push_back({rows.id(row), rows.get<qint64>(row, 0), rows.get<QString>(row, 1)});
            },
            [&](qsizetype block) {
                EXPECT_EQ(block, nextBlock++) << "blocks are handed over in order";
                std::vector<ReadRow>& slot = slots[size_t(block % ParallelValueBlocks::kBlocksInFlight)];
                taken.insert(taken.end(), slot.begin(), slot.end());
                slot.clear();
                // Returning false ends the reading: with stopAfter 1, block 0 gives 1 != 1. The
                // default of -1 never equals a block number plus one, so everything is read.
                return block + 1 != stopAfter;
            });
    }

    TempStore store{testSchema()};
    std::vector<ReadRow> stored;
    // Number of the block expected next, and so, after a reading, the count of blocks handed over.
    qsizetype nextBlock = 0;
};

TEST_F(ParallelValueBlocksTest, EveryStoredRowIsHandedOverOnceInIdOrderWithItsValues)
{
    ASSERT_TRUE(ParallelValueBlocks::available(store.container()));
    std::vector<ReadRow> taken;
    ASSERT_TRUE(read(taken).ok());
    EXPECT_EQ(taken.size(), size_t(4600));
    EXPECT_EQ(taken, stored);
    EXPECT_EQ(taken.back().id, qint64(1) << 50);
    // 4600 rows fill two blocks of 2,048 and leave 504 for a third; neither the gap in the ids nor
    // the far one adds a block.
    EXPECT_EQ(nextBlock, 3) << "blocks of 2,048 rows";
}

TEST_F(ParallelValueBlocksTest, ATakerThatStopsEndsTheReadingWithoutError)
{
    std::vector<ReadRow> taken;
    ASSERT_TRUE(read(taken, 1).ok());
    EXPECT_EQ(nextBlock, 1);
    ASSERT_FALSE(taken.empty());
    // What was taken before the stop has to be the beginning of the stored rows, so its last row
    // sits at the same position in both.
    EXPECT_EQ(taken.back(), stored[taken.size() - 1]);
}

// As a failing disk leaves a store while it is open: what the helper
// connections find stops the store's writes as its own connection would.
TEST_F(ParallelValueBlocksTest, DamageAReadingFindsStopsTheStoresWrites)
{
    // Moves the content of the write-ahead log into the main file and empties the log; otherwise
    // intact pages could still be read from there.
    StoreFiles::runSql(store.path(), "PRAGMA wal_checkpoint(TRUNCATE)");
    {
        const int pageSize = StoreFiles::readStrings(store.path(), u"PRAGMA page_size"_s, 0).value(0).toInt();
        QFile file(store.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Every page but the first, which names the tables.
        QByteArray noise(file.size() - pageSize, '\0');
        // The noise is computed from the position, so each run damages the file in the same way.
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        ASSERT_TRUE(file.seek(pageSize));
        ASSERT_EQ(file.write(noise), noise.size());
    }
    std::vector<ReadRow> taken;
    EXPECT_FALSE(read(taken).ok());
    EXPECT_TRUE(store.container().damage().has_value());
}

TEST(ParallelValueBlocks, AStoreHeldOnlyInMemoryIsNotReadThisWay)
{
    auto container = ModelContainer::open(testSchema(), StoreConfiguration::memoryOnly());
    ASSERT_TRUE(container.ok());
    EXPECT_FALSE(ParallelValueBlocks::available(*container.value()));
}

}
