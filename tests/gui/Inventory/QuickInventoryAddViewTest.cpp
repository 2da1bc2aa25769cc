/*
 * Drives the quick-add sheet through its real widgets, with simulated keys and clicks. The fixture
 * stores one item and shows the sheet; a test then types a code, presses Return and works on the
 * card that appears, for a found item or for a new one. Checks read the labels, buttons and
 * visibility, and now and then the model behind them. Two further parts stand without the fixture:
 * the number field under a German locale, and the menu entry that opens the sheet from the main
 * window.
 */
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "App/MainWindow.h"
#include "App/Quenbridge_AppApp.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"
#include "Theme/AppTheme.h"
#include "Views/Inventory/BarcodeScannerView.h"
#include "Views/Inventory/QuickAddFoundCard.h"
#include "Views/Inventory/QuickAddNewItemCard.h"
#include "Views/Inventory/QuickInventoryAddModel.h"
#include "Views/Inventory/QuickInventoryAddView.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/WholeNumberField.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

class QuickInventoryAddViewTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the sheet starts on an empty store and has
    // to pick up the item added here. EXPECT is used because a fatal assertion cannot return from
    // a constructor.
    QuickInventoryAddViewTest()
    {
        auto* widget = store.context().create<QBInventoryItem>(u"Widget"_s, u"W-1"_s, 2, Decimal(), 5, 0);
        widget->setBarcode(u"0123"_s);
        widget->setLocation(u"Shelf 3"_s);
        EXPECT_TRUE(store.context().save());
        sheet.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    }

    void typeCodeAndReturn(const QString& code)
    {
        sheet.codeField()->setFocus();
        // Typing then replaces whatever the field holds; a code that found nothing stays there and
        // would otherwise be added to.
        sheet.codeField()->selectAll();
        QTest::keyClicks(sheet.codeField(), code);
        QTest::keyClick(sheet.codeField(), Qt::Key_Return);
    }

    TempStore store;
    ToastManager toasts;
    // Declared last because it refers to the store and the toasts, which must outlive it.
    QuickInventoryAddView sheet{store.context(), nullptr, toasts};
};

}

TEST_F(QuickInventoryAddViewTest, ReturnInTheCodeFieldShowsTheFoundItem)
{
    EXPECT_EQ(sheet.windowTitle(), u"Quick Add"_s);
    EXPECT_GE(sheet.minimumWidth(), 500);
    EXPECT_GE(sheet.minimumHeight(), 450);
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_FALSE(sheet.lookupButton()->isEnabled());
    EXPECT_FALSE(sheet.resultArea()->isVisible());
    EXPECT_FALSE(sheet.banner()->isVisible());

    // The spaces and the lower case go through the keyboard as well, and still find "W-1".
    typeCodeAndReturn(u" w-1 "_s);
    EXPECT_TRUE(sheet.isVisible()) << "Return does not close the sheet";
    ASSERT_TRUE(sheet.foundCard()->isVisible());
    EXPECT_FALSE(sheet.newItemCard()->isVisible());
    EXPECT_EQ(sheet.foundCard()->nameLabel()->text(), u"Widget"_s);
    EXPECT_EQ(sheet.foundCard()->quantityLabel()->text(), u"2"_s);
    EXPECT_EQ(sheet.foundCard()->actionButton()->text(), u"Add 1 to Stock"_s);

    // Below its reorder point the stock is drawn in the danger colour.
    const QImage drawn = sheet.foundCard()->quantityLabel()->grab().toImage();
    // The most frequent colour of the grabbed label serves as its background, and the ink is what
    // stands out from it. Smoothed glyph edges mix the two colours, so the hue is compared within
    // 12 degrees and not exactly.
    const QColor ink = GuiTestSupport::inkColor(drawn, GuiTestSupport::dominantColor(drawn));
    EXPECT_LT(std::abs(ink.hue() - AppTheme::danger().hue()), 12) << ink.name().toStdString();

    // Typing a letter and taking it back leaves the field empty through real edits.
    sheet.codeField()->clear();
    QTest::keyClicks(sheet.codeField(), u"x"_s);
    sheet.codeField()->backspace();
    EXPECT_FALSE(sheet.resultArea()->isVisible()) << "an empty field hides the card";
    // "z" matches no item, yet Widget's card returns: typing only shows or hides the last result,
    // and it takes a lookup to replace it.
    QTest::keyClicks(sheet.codeField(), u"z"_s);
    EXPECT_TRUE(sheet.foundCard()->isVisible()) << "typing shows the same card again";
    EXPECT_EQ(sheet.model().matchedItem()->name(), u"Widget"_s);
}

TEST_F(QuickInventoryAddViewTest, TheAmountButtonsAndTheActionAdjustTheStock)
{
    typeCodeAndReturn(u"0123"_s);
    QuickAddFoundCard* card = sheet.foundCard();
    // Starts at 1, so four clicks give -3.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(card->lowerButton(), Qt::LeftButton);
    EXPECT_EQ(card->amountField()->text(), u"-3"_s);
    EXPECT_EQ(card->actionButton()->text(), u"Remove 3 from Stock"_s);

    card->amountField()->setFocus();
    card->amountField()->clear();
    // A lone minus is not a number yet. Writing the model's amount back into the field now would
    // wipe out what the user has begun.
    QTest::keyClicks(card->amountField(), u"-"_s);
    sheet.model().setScannedCode(u"0123"_s);
    EXPECT_EQ(card->amountField()->text(), u"-"_s) << "a half-typed number stays while the sheet refreshes";
    QTest::keyClicks(card->amountField(), u"3"_s);
    EXPECT_EQ(sheet.model().adjustQuantity(), -3);
    // One up from -3 is -2, and with 2 in stock the action below leaves 0.
    QTest::mouseClick(card->raiseButton(), Qt::LeftButton);
    EXPECT_EQ(card->actionButton()->text(), u"Remove 2 from Stock"_s);

    QTest::mouseClick(card->actionButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet.banner()->isVisible());
    EXPECT_EQ(sheet.bannerLabel()->text(), u"Added -2 to \"Widget\" (now 0)"_s);
    EXPECT_TRUE(sheet.codeField()->text().isEmpty());
    EXPECT_TRUE(sheet.codeField()->hasFocus()) << "ready for the next scan";
    EXPECT_FALSE(sheet.resultArea()->isVisible());
    EXPECT_FALSE(sheet.lookupButton()->isEnabled());
}

TEST_F(QuickInventoryAddViewTest, AnItemAtTheTopOfTheRangeCannotBeRaised)
{
    // Set on the item directly: the fixture's only item now holds the largest quantity, and the
    // initial amount of 1 no longer fits on top of it.
    sheet.model().allItems().first()->setQuantity(std::numeric_limits<qint64>::max());
    typeCodeAndReturn(u"w-1"_s);
    QuickAddFoundCard* card = sheet.foundCard();
    EXPECT_FALSE(card->actionButton()->isEnabled());
    QTest::mouseClick(card->lowerButton(), Qt::LeftButton);
    EXPECT_TRUE(card->actionButton()->isEnabled()) << "adding 0 fits";

    // Now the amount itself is at the top of its range, which disables raising but not lowering.
    sheet.model().setAdjustQuantity(std::numeric_limits<qint64>::max());
    EXPECT_FALSE(card->raiseButton()->isEnabled());
    EXPECT_TRUE(card->lowerButton()->isEnabled());
}

TEST_F(QuickInventoryAddViewTest, TheNewItemCardFollowsTheCodeAndCreatesTheItem)
{
    typeCodeAndReturn(u"abc1"_s);
    QuickAddNewItemCard* card = sheet.newItemCard();
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->titleLabel()->text(), u"No item found for \"abc1\""_s);
    // Typed after the lookup and without another Return. The title follows, and the item created
    // below gets "abc19", not the code that was looked up.
    QTest::keyClicks(sheet.codeField(), u"9"_s);
    EXPECT_EQ(card->titleLabel()->text(), u"No item found for \"abc19\""_s);
    EXPECT_FALSE(card->createButton()->isEnabled());
    EXPECT_EQ(card->quantityField()->text(), u"1"_s);

    // The name alone does not enable creation; generating fills the missing SKU from its first
    // three letters.
    QTest::keyClicks(card->nameField(), u"Gear"_s);
    QTest::mouseClick(card->generateButton(), Qt::LeftButton);
    EXPECT_TRUE(card->skuField()->text().startsWith(u"GEA-"_s)) << card->skuField()->text().toStdString();
    EXPECT_TRUE(card->createButton()->isEnabled());
    QTest::keyClick(card->nameField(), Qt::Key_Return);
    EXPECT_TRUE(card->isVisible()) << "Return in a field neither creates nor closes";

    QTest::mouseClick(card->createButton(), Qt::LeftButton);
    EXPECT_EQ(sheet.bannerLabel()->text(), u"Created \"Gear\" with qty 1"_s);
    EXPECT_FALSE(sheet.resultArea()->isVisible());
    // The other case shows that the barcode is matched without regard to it, and this lookup also
    // takes the banner down.
    typeCodeAndReturn(u"ABC19"_s);
    EXPECT_TRUE(sheet.foundCard()->isVisible()) << "the new item carries the code as its barcode";
    EXPECT_FALSE(sheet.banner()->isVisible());
}

TEST_F(QuickInventoryAddViewTest, ACodeFromTheBarcodeSheetIsLookedUpAtOnce)
{
    QTest::mouseClick(sheet.cameraButton(), Qt::LeftButton);
    // The click returns while the barcode sheet is open, so opening it does not block and the test
    // can type into it.
    BarcodeScannerView* scanner = sheet.scanner();
    ASSERT_TRUE(scanner);
    ASSERT_TRUE(scanner->isVisible());
    QTest::keyClicks(scanner->field(), u"0123"_s);
    QTest::keyClick(scanner->field(), Qt::Key_Return);

    // No Return is pressed in the code field: the scanned code is put there and looked up in one
    // go.
    EXPECT_EQ(sheet.codeField()->text(), u"0123"_s);
    EXPECT_TRUE(sheet.foundCard()->isVisible());
    // The sheet goes away some time after handing over its code, so its disappearance is waited
    // for.
    EXPECT_TRUE(GuiTestSupport::waitUntil([&] { return !sheet.scanner(); })) << "the barcode sheet closed itself";
}

TEST(WholeNumberField, ReadsAndWritesTheUsersLocale)
{
    // German groups digits with dots. The inner block destroys the field before the default locale
    // is set back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        WholeNumberField field;
        field.setValue(1234567);
        EXPECT_EQ(field.text(), u"1.234.567"_s);
        qint64 edited = 0;
        QObject::connect(&field, &WholeNumberField::valueEdited, [&](qint64 value) { edited = value; });
        field.clear();
        // The dot is read as a group separator, giving -2500 and not -2.5.
        QTest::keyClicks(&field, u"-2.500"_s);
        EXPECT_EQ(edited, -2500);
        QTest::keyClicks(&field, u"x"_s);
        EXPECT_EQ(field.value(), -2500) << "text that is no number keeps the last number";
        // One above the largest qint64 is refused, while the same digits with a minus are exactly
        // the smallest and are accepted.
        EXPECT_EQ(WholeNumberField::read(u"9223372036854775808"_s), std::nullopt);
        EXPECT_EQ(WholeNumberField::read(u"-9.223.372.036.854.775.808"_s), std::numeric_limits<qint64>::min());
    }
    QLocale::setDefault(QLocale::c());
}

TEST(QuickInventoryAddMenu, InventoryQuickAddOpensTheSheet)
{
    QTemporaryDir dir;
    // Declared after the directory, so the application lets go of its store before the directory
    // is removed.
    Quenbridge_AppApp entry(dir.filePath(u"default.store"_s));
    QMainWindow* window = entry.openWindow();
    QAction* quickAdd = GuiTestSupport::menuAction(window, u"Inventory"_s, u"Quick Add…"_s);
    ASSERT_TRUE(quickAdd);
    // Returns with the sheet open, which is then found as a child of the main window.
    quickAdd->trigger();
    auto* sheet = window->findChild<QuickInventoryAddView*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    QTest::mouseClick(sheet->doneButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
}
