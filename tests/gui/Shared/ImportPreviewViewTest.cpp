/*
 * Drives the import preview sheet offscreen with clicks and keystrokes and checks its texts, its
 * button states and the rows it hands back. The fixture opens a sheet over a list of rows and
 * wires its three actions to record into edited, imported and cancels, so a test acts on the view
 * first and reads those fields afterwards. Rules that need no window, such as change lines,
 * figures, badges and provider symbols, are asked of static functions on the model and the row
 * layout. The open call has to come before rowRect and clickRow, which both reach through the
 * sheet pointer.
 */
#include "DefaultLocale.h"
#include "GuiTestSupport.h"

#include "Views/Shared/ImportPreviewRowLayout.h"
#include "Views/Shared/ImportPreviewRowsModel.h"
#include "Views/Shared/ImportPreviewView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The name doubles as the id, so rows of one test need different names to have different ids. The
// source stays shopify even where the sheet is opened for another provider.
ImportPreviewItem previewRow(const QString& name, const QString& sku, bool selected = true)
{
    ImportPreviewItem row;
    row.id = name;
    row.name = name;
    row.sku = sku;
    row.source = u"shopify"_s;
    row.selected = selected;
    return row;
}

QStringList previewNamesOf(const QList<ImportPreviewItem>& rows)
{
    QStringList names;
    for (const ImportPreviewItem& row : rows)
        names << row.name;
    return names;
}

// The sheet shown offscreen, with what it hands back recorded.
class ImportPreviewSheet : public ::testing::Test {
protected:
    ImportPreviewView& open(const QList<ImportPreviewItem>& rows, const QString& provider = u"shopify"_s)
    {
        // The actions are matched by position: rows after an edit, rows on import, then cancel.
        // The first two take the same argument, so swapping them would still compile and record
        // into the wrong field.
        ImportPreviewModel::Actions actions{
            [this](const QList<ImportPreviewItem>& items) { edited = items; },
            [this](const QList<ImportPreviewItem>& items) { imported = items; },
            [this] { ++cancels; },
        };
        // A second call within one test destroys the earlier sheet, and with it the view that the
        // earlier reference points to. What was recorded until then is kept.
        sheet = std::make_unique<ImportPreviewView>(provider, rows, std::move(actions));
        sheet->show();
        // Lets the pending show and layout events run, since row rectangles and visibility are
        // read right after this.
        QApplication::processEvents();
        return *sheet;
    }

    // Counts the rows shown, not those passed in, so a search shifts the numbers. The rectangle is
    // in viewport coordinates, the ones clickRow needs for its target.
    QRect rowRect(int shownRow) const
    {
        return sheet->rowList()->visualRect(sheet->rowList()->model()->index(shownRow, 0));
    }
    // Without a point the click lands in the middle of the row. A point given has to be in
    // viewport coordinates, as a layout built from rowRect yields them.
    void clickRow(int shownRow, std::optional<QPoint> at = std::nullopt)
    {
        QTest::mouseClick(sheet->rowList()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          at.value_or(rowRect(shownRow).center()));
    }

    std::unique_ptr<ImportPreviewView> sheet;
    // Unset until the first report, which tells "never called" from "called with an empty list";
    // imported works the same way.
    std::optional<QList<ImportPreviewItem>> edited;
    std::optional<QList<ImportPreviewItem>> imported;
    int cancels = 0;
};

}

// Zero takes the plural in both texts. The import button stays but is disabled, while the button
// for selecting all is not shown, as there is nothing to tick.
TEST_F(ImportPreviewSheet, AnEmptyPreviewSaysSoAndCannotImport)
{
    ImportPreviewView& view = open({});
    EXPECT_EQ(view.windowTitle(), u"Import from Shopify"_s);
    EXPECT_EQ(view.titleLabel()->text(), u"Import from Shopify"_s);
    EXPECT_EQ(view.countLabel()->text(), u"0 items found"_s);
    EXPECT_EQ(view.currentContent(), view.emptyState());
    EXPECT_EQ(view.emptyState()->findChild<QLabel*>(u"stateText"_s)->text(), u"No items found"_s);
    EXPECT_FALSE(view.selectAllButton()->isVisible());
    EXPECT_EQ(view.importButton()->text(), u"Import 0 Items"_s);
    EXPECT_FALSE(view.importButton()->isEnabled());
    EXPECT_GE(view.minimumWidth(), 500);
    EXPECT_GE(view.minimumHeight(), 500);
    EXPECT_EQ(view.windowModality(), Qt::WindowModal);
}

TEST_F(ImportPreviewSheet, EachProviderHasItsSymbolAndTitle)
{
    // The lookup minds the case: "Square" misses the entry for "square" and gets the same symbol
    // as "all".
    const std::pair<QString, QString> cases[] = {
        {u"shopify"_s, u"bag.fill"_s},
        {u"square"_s, u"square.grid.2x2.fill"_s},
        {u"google"_s, u"doc.text.fill"_s},
        {u"all"_s, u"arrow.down.circle.fill"_s},
        {u"Square"_s, u"arrow.down.circle.fill"_s},
    };
    for (const auto& [provider, icon] : cases)
        EXPECT_EQ(ImportPreviewModel::providerIcon(provider), icon) << provider.toStdString();
    EXPECT_EQ(open({}, u"all"_s).windowTitle(), u"Import from All"_s);
}

TEST_F(ImportPreviewSheet, TheSearchLooksAtNamesAndSkusOnly)
{
    // Holds "ab" in its barcode and internal SKU only, so a search that looked there would return
    // three rows instead of two.
    ImportPreviewItem byBarcode = previewRow(u"Plain"_s, u"P-1"_s);
    byBarcode.barcode = u"ab99"_s;
    byBarcode.internalSku = u"AB-INTERNAL"_s;
    ImportPreviewView& view = open({previewRow(u"xABy"_s, u"S-1"_s), previewRow(u"Other"_s, u"AB-1"_s, false),
                                    byBarcode});

    // Lower-case letters find "xABy" in the middle of a name and "AB-1" in a SKU, so neither case
    // nor position matters. The filtered indices are positions in the full list.
    QTest::keyClicks(view.searchField(), u"ab"_s);
    EXPECT_EQ(view.model().filteredIndices(), (QList<int>{0, 1}));
    EXPECT_EQ(view.rowList()->model()->rowCount(), 2);
    EXPECT_TRUE(view.clearSearchButton()->isVisible());
    EXPECT_TRUE(view.shownLabel()->isVisible());
    EXPECT_EQ(view.shownLabel()->text(), u"2 shown"_s);
    // The two are the first row, which is shown, and the hidden third; the second is shown but was
    // built without a tick.
    EXPECT_EQ(view.selectedLabel()->text(), u"2 selected"_s) << "hidden rows count as well";

    // Quotes typed by the user come back unescaped inside the message's own quotes. The label is
    // held to plain text because QLabel would otherwise guess the format and could render typed
    // markup.
    view.searchField()->setText(u"zz \"q\""_s);
    EXPECT_EQ(view.currentContent(), view.noResultsState());
    EXPECT_EQ(view.noResultsLabel()->text(), u"No items match \"zz \"q\"\""_s);
    EXPECT_EQ(view.noResultsLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(view.importButton()->text(), u"Import 2 Items"_s);

    view.clearSearchButton()->click();
    EXPECT_TRUE(view.searchField()->text().isEmpty());
    EXPECT_EQ(view.currentContent(), view.rowsPage());
    EXPECT_FALSE(view.shownLabel()->isVisible());
    EXPECT_FALSE(view.clearSearchButton()->isVisible());
    EXPECT_EQ(view.rowList()->model()->rowCount(), 3);
}

TEST_F(ImportPreviewSheet, SelectAllDuringASearchTicksOnlyTheShownRows)
{
    ImportPreviewView& view = open({previewRow(u"Bolt A"_s, u"B-1"_s), previewRow(u"Nut"_s, u"N-1"_s, false),
                                    previewRow(u"Bolt B"_s, u"B-2"_s, false), previewRow(u"Bolt C"_s, u"B-3"_s)});
    // Three of the four rows match. Two of them are ticked already, but "Bolt B" is not, and one
    // unticked row among those shown is enough for the button to offer selecting.
    view.searchField()->setText(u"bolt"_s);
    EXPECT_EQ(view.selectAllButton()->text(), u"Select All"_s);

    view.selectAllButton()->click();
    ASSERT_TRUE(edited);
    EXPECT_TRUE((*edited)[0].selected && (*edited)[2].selected && (*edited)[3].selected);
    EXPECT_FALSE((*edited)[1].selected) << "the hidden row keeps its tick";
    // The text turns although "Nut" is still unticked, because it goes by the shown rows alone.
    EXPECT_EQ(view.selectAllButton()->text(), u"Deselect All"_s);
    EXPECT_EQ(view.selectedLabel()->text(), u"3 selected"_s);

    view.selectAllButton()->click();
    EXPECT_FALSE((*edited)[0].selected || (*edited)[2].selected || (*edited)[3].selected);
    // The total covers hidden rows too. It reaches 0 here only because "Nut" never had a tick, and
    // with it the import is switched off.
    EXPECT_EQ(view.selectedLabel()->text(), u"0 selected"_s);
    EXPECT_FALSE(view.importButton()->isEnabled());
}

// Amounts read as money in the user's language, cents and all.
TEST_F(ImportPreviewSheet, AnUpdateShowsWhatItWouldChangeOldValueFirst)
{
    // Pins the locale, so the expected dollar texts do not depend on the machine that runs the
    // test.
    const DefaultLocale english(u"en_US"_s);
    ImportPreviewItem update = previewRow(u"Mug"_s, u"M-1"_s);
    update.isNew = false;
    update.price = Decimal(20);
    update.existingPrice = Decimal::fromString(u"18.5");
    update.quantity = 4;
    update.existingQuantity = 4;
    // These two differ as texts but are equal as numbers, so no cost line appears. Quantity 4
    // against 4 drops out likewise, which leaves the price as the one change.
    update.unitCost = Decimal::fromString(u"12.50");
    update.existingUnitCost = Decimal::fromString(u"12.5");
    EXPECT_EQ(ImportPreviewModel::changeLines(update), QStringList{u"Price: $18.50 → $20.00"_s});

    update.quantity = 6;
    update.unitCost = Decimal(2);
    EXPECT_EQ(ImportPreviewModel::changeLines(update),
              (QStringList{u"Price: $18.50 → $20.00"_s, u"Qty: 4 → 6"_s, u"Cost: $12.50 → $2.00"_s}));
    // The copy keeps its existing price, quantity and cost, so isNew alone is what silences the
    // change lines.
    ImportPreviewItem fresh = update;
    fresh.isNew = true;
    EXPECT_TRUE(ImportPreviewModel::changeLines(fresh).isEmpty()) << "a new row shows no changes";
    EXPECT_EQ(ImportPreviewRowLayout::figureTexts(update), (QStringList{u"$20.00"_s, u"Qty: 6"_s, u"Cost: $2.00"_s}));
    // An unknown quantity gets a text of its own in place of the number, while a missing unit cost
    // just drops out of the figures.
    ImportPreviewItem uncounted = fresh;
    uncounted.price = Decimal::fromString(u"9.5");
    uncounted.quantity = std::nullopt;
    uncounted.quantityUnknown = true;
    uncounted.unitCost = std::nullopt;
    EXPECT_EQ(ImportPreviewRowLayout::figureTexts(uncounted), (QStringList{u"$9.50"_s, u"quantity unknown"_s}));
    {
        // The language moves the sign and changes the separator; the currency stays the dollar.
        const DefaultLocale german(u"de_DE"_s);
        EXPECT_EQ(ImportPreviewRowLayout::figureTexts(uncounted).value(0), u"9,50 $"_s);
    }
    EXPECT_EQ(ImportPreviewRowLayout::badgeText(update), u"UPDATE"_s);
    EXPECT_EQ(ImportPreviewRowLayout::badgeText(fresh), u"NEW"_s);

    // Each change is a line of its own: the row grows by them.
    open({update, fresh});
    EXPECT_GT(rowRect(0).height(), rowRect(1).height());
}

// What the user is to know of a row comes first under it; a row of an item
// the shop deleted says so and lists no changes.
TEST_F(ImportPreviewSheet, RemarksAndADeletionInTheShopShowOnTheRow)
{
    const DefaultLocale english(u"en_US"_s);
    ImportPreviewItem copy = previewRow(u"Apple Juice"_s, u"AJ-1"_s);
    copy.remarks = {u"Internal SKU QB-1 is row 2's; offered as an item of its own"_s};
    ImportPreviewItem gone = previewRow(u"Kettle"_s, u"K-1"_s, false);
    gone.isNew = false;
    gone.deletedInShop = true;
    // The quantities differ on purpose: without the deletion this update would list a change from
    // 1 to 9.
    gone.quantity = 9;
    gone.existingQuantity = 1;
    gone.remarks = {u"Quantity \"lots\" is not a number; left as it was"_s};

    // A remark appears even on a new row, which has no changes to list.
    EXPECT_EQ(ImportPreviewModel::changeLines(copy), copy.remarks);
    EXPECT_EQ(ImportPreviewModel::changeLines(gone), gone.remarks) << "no change is offered for a deleted item";
    EXPECT_EQ(ImportPreviewRowLayout::badgeText(copy), u"NEW"_s);
    EXPECT_EQ(ImportPreviewRowLayout::badgeText(gone), u"deleted in the shop"_s);
    ImportPreviewView& view = open({copy, gone}, u"google"_s);
    EXPECT_EQ(view.model().selectedCount(), 1);
}

TEST_F(ImportPreviewSheet, ARowClickTicksItAndItsSwitchOnlyTheBarcode)
{
    ImportPreviewItem coded = previewRow(u"Coded"_s, u"C-1"_s);
    coded.barcode = u"012345"_s;
    ImportPreviewItem emptyCode = previewRow(u"Empty"_s, u"E-1"_s);
    emptyCode.barcode = u""_s;
    ImportPreviewView& view = open({coded, emptyCode});

    // Built from the row's own rectangle, so the switch's centre can be clicked as it is. The item
    // is passed too, since the switch exists only for a row with a barcode.
    const ImportPreviewRowLayout layout = ImportPreviewRowLayout::of(rowRect(0), coded);
    ASSERT_FALSE(layout.barcodeSwitch.isEmpty());
    clickRow(0, layout.barcodeSwitch.center());
    ASSERT_TRUE(edited);
    EXPECT_FALSE((*edited)[0].importBarcode);
    EXPECT_TRUE((*edited)[0].selected);

    // The middle of the row lies outside the switch, so this click flips the tick, and the barcode
    // choice made before has to survive it.
    clickRow(0);
    EXPECT_FALSE((*edited)[0].selected);
    EXPECT_FALSE((*edited)[0].importBarcode);
    EXPECT_EQ(view.importButton()->text(), u"Import 1 Item"_s);
    EXPECT_TRUE(ImportPreviewRowLayout::of(rowRect(1), emptyCode).barcodeSwitch.isEmpty())
        << "an empty barcode has no line";
}

TEST_F(ImportPreviewSheet, ImportHandsOverEveryRowAndCancelOnlyCancels)
{
    ImportPreviewView& view = open({previewRow(u"A"_s, u"A-1"_s), previewRow(u"B"_s, u"B-1"_s, false),
                                    previewRow(u"C"_s, u"C-1"_s, false)});
    EXPECT_EQ(view.importButton()->text(), u"Import 1 Item"_s);
    // Unticked rows are handed over as well, so whoever receives the list has to look at each
    // row's selected flag.
    view.importButton()->click();
    ASSERT_TRUE(imported);
    EXPECT_EQ(previewNamesOf(*imported), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(cancels, 0);

    clickRow(1);
    clickRow(2);
    EXPECT_EQ(view.importButton()->text(), u"Import 3 Items"_s);
    view.cancelButton()->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(view.isVisible()) << "closing is the caller's business";

    // Escape also reports a cancel, raising the count from 1 to 2, but unlike the button it hides
    // the sheet itself.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(cancels, 2);
    EXPECT_FALSE(view.isVisible());
}
