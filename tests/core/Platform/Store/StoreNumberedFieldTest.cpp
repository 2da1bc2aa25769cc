/*
 * Checks how work orders get their local numbers: at the first save that succeeds, without reusing
 * the number of a deleted order, and on opening a store whose table lacks the column. The first
 * test takes one store through saves, a failed save, a removal and a reopen. The second makes a
 * store, strips the numbering from the closed file with SQL and opens it again. Both look numbers
 * up by title, so the order in which a fetch returns the records does not matter.
 */
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/AppSchema.h"
#include "Models/QBWorkOrder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace StoreFiles;

namespace {

// Gives one entry for each title, in the order asked. A title that is not found gives nullopt,
// just like an order without a number, so either one fails a comparison with a real number.
QList<std::optional<qint64>> numbersByTitle(ModelContext& context, const QStringList& titles)
{
    QList<std::optional<qint64>> numbers;
    const QList<QBWorkOrder*> orders = context.fetch<QBWorkOrder>().value();
    for (const QString& title : titles) {
        const auto found = std::find_if(orders.cbegin(), orders.cend(),
                                        [&title](const QBWorkOrder* order) { return order->title() == title; });
        numbers.append(found == orders.cend() ? std::nullopt : (*found)->localNumber());
    }
    return numbers;
}

}

TEST(StoreNumberedField, AWorkOrderIsNumberedWhenFirstSavedAndNoNumberIsGivenTwice)
{
    TempStore store(appSchema());
    ModelContext& c = store.context();
    auto* first = c.create<QBWorkOrder>(u"A"_s);
    auto* second = c.create<QBWorkOrder>(u"B"_s);
    EXPECT_EQ(first->localNumber(), std::nullopt) << "none before it is saved";
    ASSERT_TRUE(c.save().ok());
    EXPECT_EQ(first->localNumber(), 1);
    EXPECT_EQ(second->localNumber(), 2);
    // This save updates a record that already has its number, which must stay 2.
    second->setTitle(u"B2"_s);
    ASSERT_TRUE(c.save().ok());
    EXPECT_EQ(second->localNumber(), 2);

    // A save that fails takes its number back, and the next one gives it.
    failWrites(store.path(), u"QBWorkOrder"_s);
    auto* third = c.create<QBWorkOrder>(u"C"_s);
    EXPECT_FALSE(c.save().ok());
    EXPECT_EQ(third->localNumber(), std::nullopt);
    allowWrites(store.path(), u"QBWorkOrder"_s);
    // The third order is still pending in the context after the failure, so the same object is
    // saved here and gets 3, not 4.
    ASSERT_TRUE(c.save().ok());
    EXPECT_EQ(third->localNumber(), 3);

    // The highest removed for good is not given again, and one the caller
    // gives (a restored work order's) stands.
    c.remove(third);
    ASSERT_TRUE(c.save().ok());
    // D takes 4 although 3 is free again, and although 40 is set in the same save. E, saved
    // afterwards, follows the highest and gets 41.
    c.create<QBWorkOrder>(u"D"_s);
    c.create<QBWorkOrder>(u"Restored"_s)->setLocalNumber(40);
    ASSERT_TRUE(c.save().ok());
    c.create<QBWorkOrder>(u"E"_s);
    ASSERT_TRUE(c.save().ok());
    store.reopen();
    EXPECT_EQ(numbersByTitle(store.context(), {u"A"_s, u"B2"_s, u"D"_s, u"Restored"_s, u"E"_s}),
              (QList<std::optional<qint64>>{1, 2, 4, 40, 41}));
}

TEST(StoreNumberedField, AStoreFromBeforeTheNumbersNumbersItsWorkOrdersInTheOrderTheyWereStored)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"default.store"_s);
    {
        const std::unique_ptr<ModelContainer> container = TempStore::openFile(path, appSchema());
        ASSERT_TRUE(container);
        // The titles are out of alphabetical order on purpose: numbering by title would give X the
        // 1 and fail the check below.
        for (const QString& title : {u"Z"_s, u"X"_s, u"Y"_s})
            container->mainContext().create<QBWorkOrder>(title);
        ASSERT_TRUE(container->mainContext().save().ok());
    }
    // The index has to go first, since SQLite refuses to drop a column that an index still uses.
    // The metadata rows go too, so the next open finds no record of the numbering.
    runSql(path, "DROP INDEX QBWorkOrder_localNumber; ALTER TABLE QBWorkOrder DROP COLUMN localNumber;"
                 "DELETE FROM _StoreMetadata WHERE key LIKE 'numbered.%';");

    const std::unique_ptr<ModelContainer> container = TempStore::openFile(path, appSchema());
    ASSERT_TRUE(container);
    ModelContext& c = container->mainContext();
    EXPECT_EQ(numbersByTitle(c, {u"Z"_s, u"X"_s, u"Y"_s}), (QList<std::optional<qint64>>{1, 2, 3}));
    auto* next = c.create<QBWorkOrder>(u"W"_s);
    ASSERT_TRUE(c.save().ok());
    // New orders go on after the three numbered at opening.
    EXPECT_EQ(next->localNumber(), 4);
    EXPECT_EQ(next->displayId(), u"WO-L0004");
}
