/*
 * Imports 1200 generated CSV rows through CSVImportRunner into a store on disk, first with a SQL
 * trigger that refuses one row, then without it. The refused run must leave no item, no category
 * and no pending change; the second must store every row, report its progress in steps and make
 * the main context announce what was inserted. Both runs share one store, so the second also
 * starts from whatever the first left.
 */
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Views/Shared/CSVImportRunner.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString rowsText(int count)
{
    QString text = u"Name,SKU,Category\n"_s;
    for (int i = 1; i <= count; ++i)
        text += u"Item %1,SKU-%1,Tools\n"_s.arg(i);
    return text;
}

// Row 0 of the table is the header: it gives the layout, and the loop starts at 1 so that it does
// not become an item.
QList<CSVRowMap> parsedRows(const QString& text)
{
    const auto table = CSVService::parseCSV(text);
    const auto layout = CSVService::rowLayout(table, std::nullopt);
    QList<CSVRowMap> rows;
    for (qsizetype r = 1; r < table.size(); ++r)
        rows.append(CSVRowMap(layout, table.at(r)));
    return rows;
}

int itemCount(ModelContext& context)
{
    return int(context.fetch<QBInventoryItem>().value().size());
}

}

class InventoryCSVImportTest : public ::testing::Test {
protected:
    TempStore store;
    QWidget window;

    // The work writes to the context the runner hands it, not to store.context(), so the test can
    // check the main context on its own. With steps null the progress is dropped.
    Result<int> run(const QList<CSVRowMap>& rows, QList<std::pair<int, int>>* steps = nullptr)
    {
        return CSVImportRunner::run(&window, store.container(), u"Importing items…"_s,
                                    [&](ModelContext& context, const CSVService::Progress&) {
                                        return CSVService::importInventoryFromParsedRows(
                                            rows, context, {u"Tools"_s}, {}, {}, [&](int done, int total) {
                                                if (steps)
                                                    steps->append({done, total});
                                            });
                                    });
    }
};

TEST_F(InventoryCSVImportTest, AllOrNothingWithProgressEveryFiveHundredRows)
{
    const auto rows = parsedRows(rowsText(1200));
    // Row 1100 comes after the progress steps at 500 and 1000, so an import that kept its finished
    // batches would leave 1000 items here instead of 0.
    StoreFiles::runSql(store.path(), "CREATE TRIGGER refuse1100 BEFORE INSERT ON QBInventoryItem "
                                     "WHEN NEW.sku = 'SKU-1100' BEGIN SELECT RAISE(ABORT, 'row 1100 refused'); END");
    const auto failed = run(rows);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().message.contains(u"row 1100 refused"_s)) << failed.error().message.toStdString();
    EXPECT_EQ(itemCount(store.context()), 0);
    EXPECT_TRUE(store.context().fetch<QBCategory>().value().isEmpty());
    EXPECT_FALSE(store.context().hasChanges());

    StoreFiles::runSql(store.path(), "DROP TRIGGER refuse1100");
    int insertedSeen = 0;
    QObject::connect(&store.context(), &ModelContext::objectsDidChange, &window,
                     [&](const ChangeSet& changes) { insertedSeen += int(changes.inserted.size()); });
    QList<std::pair<int, int>> steps;
    const auto imported = run(rows, &steps);
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(imported.value(), 1200);
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{500, 1200}, {1000, 1200}, {1200, 1200}}));
    EXPECT_EQ(itemCount(store.context()), 1200);
    EXPECT_FALSE(store.context().hasChanges()) << "nothing of the import sits in the main context";
    // 1200 items and the one category Tools make 1201 inserted objects. The wait allows for
    // notices that arrive after run has returned.
    EXPECT_TRUE(GuiTestSupport::waitUntil([&] { return insertedSeen >= 1201; }));
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT count(*) FROM QBInventoryItem"_s, 0), QStringList{u"1200"_s});
}
