#include "GooglePushFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GoogleItemPushTest : public ::testing::Test, public GooglePushFixture {
protected:
    static QStringList header() { return IntegrationService::googleSheetHeader(); }
    static QStringList rowOf(const QBInventoryItem& item) { return IntegrationService::buildGoogleSheetRow(item); }
    SyncResult pushItem(QBInventoryItem* item)
    {
        return QCoro::waitFor(service->pushSingleItem(item, u"google"_s));
    }
};

}

// The new key is a change of the item: stamped, it reaches the other
// machines with the next cloud sync, which then find the same row.
TEST_F(GoogleItemPushTest, ATabOfTitlesOnlyGetsTheItemInRowTwo)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s, {header()});
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s, 3);
    mug->setSyncToGoogle(false);
    mug->confirmSynced(u"srv-1"_s, 1);
    save();

    const SyncResult result = pushItem(mug);
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    EXPECT_EQ(result.integration, u"Google"_s);
    EXPECT_EQ(result.itemsPushed, 1);
    const QBInventoryItem* pushed = stored(u"Mug"_s);
    EXPECT_EQ(tab(), (SheetGrid{header(), rowOf(*pushed)}));
    EXPECT_TRUE(QRegularExpression(u"^QB-[0-9A-F]{8}$"_s).match(pushed->internalSku().value_or(QString())).hasMatch())
        << pushed->internalSku().value_or(QString()).toStdString();
    EXPECT_EQ(pushed->syncStatusRaw(), u"modified"_s);
    EXPECT_TRUE(pushed->syncToGoogle());
}

// Only the titles and the item's own row are written: the user's formula
// and a number kept as text elsewhere stay what they are.
TEST_F(GoogleItemPushTest, TheItemsRowIsReplacedInPlaceAndNothingElseIsWritten)
{
    QBInventoryItem* anvil = flagged(u"Anvil"_s, u"A-1"_s, 4);
    anvil->setInternalSku(u"QB-0000AAAA"_s);
    save();
    const SheetGrid before{header(),
                           {u"Bench"_s, u"QB-0000BBBB"_s, u"B-1"_s, u"2"_s},
                           {u"Chair"_s, u"QB-0000CCCC"_s, u"007"_s, u"5"_s},
                           {u"Note"_s},
                           {u"Anvil (old)"_s, u"QB-0000AAAA"_s, u"A-0"_s, u"1"_s},
                           {u"Anvil (twin)"_s, u"QB-0000AAAA"_s, u"A-9"_s, u"9"_s}};
    sheets.addWorksheet(spreadsheet, u"Inventory"_s, before);
    sheets.setFormula(spreadsheet, u"Inventory"_s, 1, 4, u"=D2*2"_s, u"4"_s);

    const SyncResult result = pushItem(anvil);
    ASSERT_TRUE(result.success) << result.summary().toStdString();
    SheetGrid expected = before;
    expected[1].append(u"4"_s);
    expected[4] = rowOf(*stored(u"Anvil"_s));
    EXPECT_EQ(tab(), expected);
    EXPECT_EQ(sheets.cell(spreadsheet, u"Inventory"_s, 1, 4).formula, u"=D2*2"_s);
}

// Cells go as raw text: a name that looks like a formula stays a name.
TEST_F(GoogleItemPushTest, ANameThatLooksLikeAFormulaReadsBackAsText)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    const QString name = u"=IMPORTXML(\"http://x\",\"//a\")"_s;
    QBInventoryItem* item = flagged(name, u"X-1"_s);

    ASSERT_TRUE(pushItem(item).success);
    const FakeGoogleSheets::Cell cell = sheets.cell(spreadsheet, u"Inventory"_s, 1, 0);
    EXPECT_EQ(cell.text, name);
    EXPECT_EQ(cell.formula, std::nullopt);
}

// No stored setting gives way to the Google settings. An id stored empty
// was cleared and stops the push as no id at all does: nothing is sent and
// nothing is kept.
TEST_F(GoogleItemPushTest, TheSpreadsheetComesFromTheFirstSourceHoldingAnId)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s);
    ASSERT_TRUE(pushItem(mug).success);
    EXPECT_EQ(tab().size(), 2);

    const Setting<QString> direct(u"direct.google.sheetId"_s, QString());
    const qsizetype sent = sheets.requests().size();
    for (const bool cleared : {true, false}) {
        if (cleared) {
            direct.setValue(QString());
        } else {
            direct.remove();
            service->setGoogleConfig(ProviderConfigDTO());
        }
        QBInventoryItem* bench = flagged(u"Bench"_s, u"B-1"_s);
        const SyncResult result = pushItem(bench);
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.errors, QStringList{IntegrationService::noSheetIdMessage()}) << cleared;
        EXPECT_EQ(sheets.requests().size(), sent);
        EXPECT_EQ(stored(u"Bench"_s)->internalSku(), std::nullopt);
    }
}

// A failed read saves nothing, not even the new key.
TEST_F(GoogleItemPushTest, AFailedReadKeepsNothing)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s);
    sheets.fail({SheetsFault::Kind::Unauthorized});

    const SyncResult result = pushItem(mug);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errors.size(), 1);
    EXPECT_EQ(tab(), SheetGrid());
    EXPECT_EQ(stored(u"Mug"_s)->internalSku(), std::nullopt);
}

// Each push reads the tab once the one before has written it.
TEST_F(GoogleItemPushTest, TwoPushesToOneTabKeepBothRows)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    QBInventoryItem* mug = flagged(u"Mug"_s, u"MUG-1"_s);
    QBInventoryItem* bench = flagged(u"Bench"_s, u"B-1"_s);
    QCoro::Task<SyncResult> first = service->pushSingleItem(mug, u"google"_s);
    QCoro::Task<SyncResult> second = service->pushSingleItem(bench, u"google"_s);

    EXPECT_TRUE(QCoro::waitFor(std::move(first)).success);
    EXPECT_TRUE(QCoro::waitFor(std::move(second)).success);
    EXPECT_EQ(tab(), (SheetGrid{header(), rowOf(*stored(u"Mug"_s)), rowOf(*named(u"Bench"_s))}));
}
