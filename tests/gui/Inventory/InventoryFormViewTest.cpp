/*
 * Drives the inventory item form through its real widgets: as a window-modal sheet, embedded in
 * another view, and inside the whole application. The tests find child widgets by object name,
 * type and click into them with QTest, and compare what the widgets show with the state of the
 * form's model. The fixture owns the store, the toast and sync managers and the fake integration
 * and lends them to the forms, so a test can also check what a save leaves behind. Sheets close
 * and die through the event loop, so checks on their end wait for it.
 */
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "App/MainWindow.h"
#include "App/Quenbridge_AppApp.h"
#include "Models/QBInventoryItem.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/BarcodeScannerView.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <QToolButton>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// TearDown deletes the sheet before any member is destroyed, so the form never outlives the store
// and the services it points to.
class InventoryFormViewTest : public ::testing::Test {
protected:
    InventoryFormServices services() { return {&toasts, &syncManager, integration.integration()}; }

    // The form is a descendant of the sheet, so the returned pointer dies with it. Only the latest
    // sheet is tracked: delete the current one before opening another, or TearDown misses it.
    InventoryFormView* openSheet(InventoryFormArguments arguments = {})
    {
        sheet = InventoryFormView::presentSheet(nullptr, store.context(), std::move(arguments), services());
        return sheet->findChild<InventoryFormView*>();
    }

    // Returns null when no descendant has both the type and the object name, so tests can also use
    // it to assert that a widget is absent.
    template <typename T>
    static T* child(QWidget* parent, const char* name)
    {
        return parent->findChild<T*>(QLatin1String(name));
    }

    // ASSERT macros need a function that returns void, so a missing scanner is recorded with
    // EXPECT and null goes back to the caller.
    BarcodeScannerView* openScanner(InventoryFormView* form)
    {
        QTest::mouseClick(child<QToolButton>(form, "scanBarcode"), Qt::LeftButton);
        // A closed sheet may linger until the event loop deletes it; the new one is the last child.
        const auto sheets = form->window()->findChildren<BarcodeScannerView*>();
        BarcodeScannerView* scanner = sheets.isEmpty() ? nullptr : sheets.last();
        EXPECT_TRUE(scanner && scanner->isVisible());
        EXPECT_TRUE(form->model().state().showingBarcodeScanner);
        return scanner;
    }

    void TearDown() override { delete sheet; }

    TempStore store;
    ToastManager toasts;
    SyncManager syncManager;
    FakeItemIntegration integration{false};
    // Turns null by itself when the dialog is destroyed. The save test sees the sheet close this
    // way, and TearDown can delete it without asking whether it is still there.
    QPointer<QDialog> sheet;
};

}

TEST_F(InventoryFormViewTest, AsASheetTheTitleIsTheWindowsAndTheButtonsSitInTheTopRow)
{
    InventoryFormView* form = openSheet();
    ASSERT_TRUE(form);
    EXPECT_EQ(sheet->windowTitle(), u"Add Item"_s);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(child<QWidget>(form, "formToolbar"));
    EXPECT_FALSE(child<QWidget>(form, "inlineActionRow"));
    EXPECT_FALSE(child<QLabel>(form, "formTitle"));
    EXPECT_EQ(form->confirmButton()->text(), u"Add"_s);
    // Name and SKU are both needed before the item can be added, and a new form has neither.
    EXPECT_FALSE(form->confirmButton()->isEnabled());
    EXPECT_GE(form->minimumSizeHint().width(), 500);
    EXPECT_GE(form->minimumSizeHint().height(), 600);

    // A new form already shows a generated internal SKU as plain text. The prefix button and the
    // caution stay hidden until the lock is opened.
    auto* internalSku = child<QLabel>(form, "internalSkuText");
    EXPECT_TRUE(QRegularExpression(u"^QB-[0-9A-F]{8}$"_s).match(internalSku->text()).hasMatch());
    EXPECT_FALSE(child<QPushButton>(form, "internalSkuPrefix")->isVisible());
    EXPECT_FALSE(child<QLabel>(form, "internalSkuCaution")->isVisible());

    QTest::keyClicks(child<QLineEdit>(form, "itemName"), u"Bolt"_s);
    auto* barcode = child<QLineEdit>(form, "barcode");
    // Taken before the hint appears and compared after pending events have run, so a late relayout
    // would show up as a shift.
    const QPoint barcodeBefore = barcode->mapTo(form, QPoint());
    // Three blanks count as an empty SKU: the hint appears and the confirm button stays off
    // although the name is filled in.
    QTest::keyClicks(child<QLineEdit>(form, "sku"), u"   "_s);
    EXPECT_TRUE(child<QLabel>(form, "skuHint")->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(barcode->mapTo(form, QPoint()), barcodeBefore) << "the hint moves nothing";
    EXPECT_EQ(child<QLabel>(form, "skuHint")->text(), u"SKU is required. Enter one manually or click Generate."_s);
    EXPECT_FALSE(form->confirmButton()->isEnabled());
    // The field now holds the three blanks followed by B1, which is enough to clear the hint.
    QTest::keyClicks(child<QLineEdit>(form, "sku"), u"B1"_s);
    EXPECT_FALSE(child<QLabel>(form, "skuHint")->isVisible());
    EXPECT_TRUE(form->confirmButton()->isEnabled());

    QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !sheet; })) << "the sheet closes after a save";
    EXPECT_EQ(toasts.currentToast()->message, u"Item created"_s);
}

TEST_F(InventoryFormViewTest, EmbeddedTheInlineRowReplacesTitleAndToolbar)
{
    int overrides = 0;
    InventoryFormArguments arguments;
    arguments.isComponent = true;
    // With an override set, Cancel calls it in place of the model's own dismiss: overrides reaches
    // 1 while dismissals stays 0.
    arguments.onDismissOverride = [&] { ++overrides; };
    InventoryFormView form(store.context(), std::move(arguments), nullptr, services());
    int dismissals = 0;
    form.model().setDismiss([&] { ++dismissals; });
    form.show();
    EXPECT_TRUE(child<QWidget>(&form, "inlineActionRow"));
    EXPECT_FALSE(child<QWidget>(&form, "formToolbar"));
    EXPECT_EQ(child<QLabel>(&form, "formTitle")->text(), u"Add Internal Component"_s);
    QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(overrides, 1);
    EXPECT_EQ(dismissals, 0);
}

TEST_F(InventoryFormViewTest, TheInternalSkuUnlocksForEditingAndItsGenerators)
{
    InventoryFormView* form = openSheet();
    // The lock button is a toggle. The first click swaps the text label for an editable field with
    // its caution, the second one further down swaps them back.
    QTest::mouseClick(child<QToolButton>(form, "internalSkuLock"), Qt::LeftButton);
    EXPECT_TRUE(child<QLineEdit>(form, "internalSku")->isVisible());
    EXPECT_TRUE(child<QLabel>(form, "internalSkuCaution")->isVisible());
    QTest::mouseClick(child<QPushButton>(form, "internalSkuPrefix"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(form, "internalSku")->text(), u"GEN-X-"_s);
    // Locking with an empty field makes the label announce a SKU generated on save instead of
    // showing nothing.
    child<QLineEdit>(form, "internalSku")->selectAll();
    QTest::keyClick(child<QLineEdit>(form, "internalSku"), Qt::Key_Delete);
    QTest::mouseClick(child<QToolButton>(form, "internalSkuLock"), Qt::LeftButton);
    EXPECT_FALSE(child<QLineEdit>(form, "internalSku")->isVisible());
    EXPECT_EQ(child<QLabel>(form, "internalSkuText")->text(), u"Auto-generated on save"_s);
}

TEST_F(InventoryFormViewTest, TheBarcodeSheetFillsTheTrimmedCodeOrNothing)
{
    InventoryFormView* form = openSheet();
    auto* barcode = child<QLineEdit>(form, "barcode");
    QTest::keyClicks(barcode, u"OLD"_s);

    BarcodeScannerView* scanner = openScanner(form);
    // Blank, tab and blank trim to nothing, so Return must neither close the scanner nor touch the
    // form's OLD.
    QTest::keyClicks(scanner->field(), u" \t "_s);
    EXPECT_FALSE(scanner->goButton()->isEnabled());
    QTest::keyClick(scanner->field(), Qt::Key_Return);
    EXPECT_TRUE(scanner->isVisible()) << "blank input does nothing";
    QTest::mouseClick(scanner->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !form->model().state().showingBarcodeScanner; }));
    EXPECT_EQ(barcode->text(), u"OLD"_s);

    scanner = openScanner(form);
    // Only the outer blanks go: the two in front and the one behind are dropped, the inner one
    // stays, giving "ab c". The code replaces OLD rather than being appended to it.
    QTest::keyClicks(scanner->field(), u"  ab c "_s);
    QTest::keyClick(scanner->field(), Qt::Key_Return);
    // There is no wait here: the code has to be in the field as soon as Return is handled, whether
    // or not the scanner has finished closing.
    EXPECT_EQ(barcode->text(), u"ab c"_s);
    EXPECT_EQ(form->model().state().barcode, u"ab c"_s);
    EXPECT_TRUE(waitUntil([&] { return !form->model().state().showingBarcodeScanner; }));
    EXPECT_TRUE(form->isVisible()) << "the form stays open under the closed sheet";
}

// Loading fills the fields from the item and drops unsaved typing. It must therefore follow a
// show() by the program, but not a restore by the window system or the closing of the scanner.
TEST_F(InventoryFormViewTest, OnlyAShowingAskedForByTheProgramReloads)
{
    auto* item = store.context().create<QBInventoryItem>(u"Bolt"_s, u"B-1"_s, 1, Decimal(1), 0, 0);
    ASSERT_TRUE(store.context().save());
    InventoryFormArguments arguments;
    arguments.mode = InventoryFormMode::edit(*item);
    InventoryFormView* form = openSheet(std::move(arguments));
    auto* name = child<QLineEdit>(form, "itemName");
    EXPECT_EQ(name->text(), u"Bolt"_s);
    EXPECT_EQ(sheet->windowTitle(), u"Edit Item"_s);
    // The suffix is typed but never saved, so it tells the cases apart: "Bolt M6" means the fields
    // were left alone, "Bolt" means they were loaded again.
    QTest::keyClicks(name, u" M6"_s);

    // Restoring a minimised window shows its children again, spontaneously.
    sheet->windowHandle()->setWindowState(Qt::WindowMinimized);
    // The widget learns of the new window state through the event loop, so isMinimized() needs
    // this pause.
    QTest::qWait(20);
    ASSERT_TRUE(sheet->isMinimized());
    sheet->windowHandle()->setWindowState(Qt::WindowNoState);
    QTest::qWait(20);
    EXPECT_EQ(name->text(), u"Bolt M6"_s);
    openScanner(form)->reject();
    EXPECT_EQ(name->text(), u"Bolt M6"_s);

    form->hide();
    form->show();
    EXPECT_EQ(name->text(), u"Bolt"_s) << "a new showing loads again";
}

// Needs no fixture, as it builds the whole application on a store file in a temporary directory.
// The inner block destroys the first application before the second opens the same path, so the
// item can only be found if it reached the disk.
TEST(InventoryFormInTheApplication, CtrlNAddsAnItemThatOutlivesARestart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"default.store"_s);
    {
        Quenbridge_AppApp entry(path);
        auto* window = entry.openWindow();
        // A shortcut fires only in an active window, so the window is activated and awaited before
        // Ctrl+N is sent.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        auto* form = window->findChild<InventoryFormView*>();
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->isVisible());
        EXPECT_EQ(form->window()->windowTitle(), u"Add Item"_s);
        QTest::keyClicks(form->findChild<QLineEdit*>(u"itemName"_s), u"Bolt"_s);
        QTest::keyClicks(form->findChild<QLineEdit*>(u"sku"_s), u"B-1"_s);
        QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
        // Waits until the form is destroyed, so the application is not torn down while the sheet
        // is still closing.
        EXPECT_TRUE(waitUntil([&] { return !window->findChild<InventoryFormView*>(); }));
    }
    Quenbridge_AppApp restarted(path);
    auto items = restarted.sharedModelContainer().mainContext().fetch<QBInventoryItem>();
    ASSERT_EQ(items.value().size(), 1);
    EXPECT_EQ(items.value().first()->name(), u"Bolt"_s);
    EXPECT_TRUE(items.value().first()->internalSku()->startsWith(u"QB-"_s));
}

TEST_F(InventoryFormViewTest, TheDescriptionGrowsFromThreeLinesToSix)
{
    InventoryFormView* form = openSheet();
    sheet->resize(600, 800);
    auto* description = form->findChild<QPlainTextEdit*>(u"itemDescription"_s);
    // Sets the given number of lines and returns the height after the event loop has had time to
    // apply the new layout.
    const auto heightWith = [&](int lines) {
        description->setPlainText(QStringList(lines, u"line"_s).join(u'\n'));
        QTest::qWait(10);
        return description->height();
    };
    const int three = heightWith(1);
    EXPECT_EQ(heightWith(3), three);
    // The step from three lines to four gives the height of one line without asking the font. Six
    // lines must then stand three such steps above the minimum, and twelve must be no taller.
    const int lineHeight = heightWith(4) - three;
    EXPECT_GT(lineHeight, 0);
    EXPECT_EQ(heightWith(6), three + 3 * lineHeight);
    EXPECT_EQ(heightWith(12), three + 3 * lineHeight) << "scrolls beyond six lines";
    // Twelve lines are joined by eleven line breaks, so the whole text reaches the model although
    // only six lines show.
    EXPECT_EQ(form->model().state().itemDescription.count(u'\n'), 11);
}

TEST_F(InventoryFormViewTest, OnlyAPictureThatDecodesIsPreviewed)
{
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory, so the first case holds genuine PNG bytes without needing a picture file.
    red.save(&buffer, "PNG");
    auto* item = store.context().create<QBInventoryItem>(u"Bolt"_s, u"B-1"_s, 1, Decimal(1), 0, 0);
    ASSERT_TRUE(store.context().save());

    for (const auto& [bytes, shown] : {std::pair{png, true}, std::pair{QByteArray("not a picture"), false}}) {
        item->setImageData(bytes);
        InventoryFormArguments arguments;
        arguments.mode = InventoryFormMode::edit(*item);
        InventoryFormView* form = openSheet(std::move(arguments));
        EXPECT_EQ(child<QLabel>(form, "imagePreview")->isVisible(), shown);
        // openSheet() overwrites the pointer, so each pass deletes its own dialog. After the last
        // pass the pointer is null and TearDown has nothing left to do.
        delete sheet;
    }
}
