/*
 * Drives the inventory screen's floating panels, sheets and inline quantity editor with
 * synthesized mouse and key events, then checks the widgets, the screen's model and the stored
 * items. A test either places a detail panel over a bare host widget or opens the whole list
 * screen, where model state such as the selected item or the active sheet decides what is shown.
 * Model state is read straight after an action, but widgets are removed later, so their
 * disappearance is polled with waitUntil. Items that a test needs are added before the screen
 * opens. Failing saves are forced through the store's files, and toasts and recorded integration
 * calls show what the user and the sync side were told.
 */
#include "GuiTestSupport.h"
#include "InventoryScreenFixture.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/SyncStatus.h"
#include "Platform/UserDefaults.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Services/TranslationManager.h"
#include "Theme/AppTheme.h"
#include "Views/Inventory/FloatingDetailPanel.h"
#include "Views/Inventory/FloatingFormPanel.h"
#include "Views/Inventory/ImportSourceBadge.h"
#include "Views/Inventory/InlineQuantityEditor.h"
#include "Views/Inventory/InventoryFormView.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Inventory/InventoryTableModel.h"
#include "Views/Inventory/InventoryTableView.h"
#include "Views/Inventory/PanelDrag.h"
#include "Views/Inventory/BulkAddItemsView.h"
#include "Views/Inventory/QuickInventoryAddView.h"
#include "Views/Navigation/DashboardNavigation.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// With a bare host no screen reacts to the panel's callbacks, so the counters are what shows that
// a close or an edit was asked for.
class InventoryPanelsTest : public InventoryScreenFixture {
protected:
    // A panel shown for the item over a bare host.
    std::unique_ptr<FloatingDetailPanel> detailOf(QBInventoryItem& item)
    {
        // Replacing the host destroys the previous one together with its child widgets. A panel
        // from an earlier call must therefore be gone before the next call, as it is when a test
        // keeps the panel in a loop body.
        host = std::make_unique<QWidget>();
        host->resize(1000, 900);
        // The panel has two owners, the returned pointer and its Qt parent. Destroying the panel
        // first removes it from the host's children, so it is deleted once; a local pointer in a
        // test ends before the fixture's host does.
        auto panel = std::make_unique<FloatingDetailPanel>(item, store.context(), toasts, [this] { ++closes; },
                                                           [this] { ++edits; }, host.get());
        host->show();
        return panel;
    }
    std::unique_ptr<QWidget> host;
    int closes = 0;
    int edits = 0;
};

// The bar moves with the card, so each event is placed from the screen point.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    // Qt reports no single button for a move; the held ones are in the buttons mask. The local
    // point is worked out when the event is built, so it is right even if the previous event moved
    // the widget.
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack and the widget has
    // reacted by the time the next event is placed.
    QApplication::sendEvent(widget, &event);
}

// Presses the title bar at its left and moves the pointer by `by`.
void dragTitleBar(FloatingPanel& panel, QPoint by)
{
    QWidget* bar = panel.titleBar();
    // The start is fixed once in screen coordinates. Mapping it again after a move would add the
    // card's own travel to the pointer's.
    const QPoint start = bar->mapToGlobal(QPoint(4, bar->height() / 2));
    sendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // The halfway step makes the drag arrive in two moves: {40, 0} passes through 20 and then 40,
    // while {9, 0} stays under ten points at both.
    sendMouse(bar, QEvent::MouseMove, start + by / 2, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, start + by, Qt::LeftButton);
    // The mask is empty on release because it holds the buttons still down after the event.
    sendMouse(bar, QEvent::MouseButtonRelease, start + by, Qt::NoButton);
}

// Returns null when the panel has no badge. The child is looked up again on every call, so the
// function can be polled while the panel changes.
QWidget* stockBadgeOf(const FloatingDetailPanel& panel)
{
    return panel.content()->findChild<QWidget*>(u"detailStockBadge"_s);
}

// The search covers nested labels at any depth and adds one entry per label, in the order the
// children are held, so callers can compare whole lists.
QStringList panelLabelTexts(const QWidget* widget)
{
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

}

// The threshold only decides whether a press becomes a drag. Once it is passed, the distance
// counts from the press point, and the offset stays for the next drag.
TEST(PanelDrag, MovesOnlyPastTenPointsAndKeepsTheGrabPoint)
{
    PanelDrag drag;
    drag.press({100, 100});
    EXPECT_FALSE(drag.move({109, 100}));
    drag.release();
    EXPECT_EQ(drag.position(), QPointF(0, 0)) << "a 9-point drag leaves the card in place";

    drag.press({100, 100});
    EXPECT_TRUE(drag.move({140, 100}));
    EXPECT_EQ(drag.position(), QPointF(40, 0)) << "moved by the whole 40, not 40 less the threshold";
    // Measured from the press at (100, 100), not from the previous move: 140 - 100 = 40 across and
    // 130 - 100 = 30 down.
    drag.move({140, 130});
    drag.release();
    EXPECT_EQ(drag.position(), QPointF(40, 30));
    // A second drag starts from where the first left the card.
    drag.press({0, 0});
    // The new press point is unrelated to the card's offset; only the difference is added, so 40 -
    // 20 = 20 across and 30 stays as it was.
    drag.move({-20, 0});
    EXPECT_EQ(drag.position(), QPointF(20, 30));
}

// Pins the edges of the rule. A quantity equal to the reorder point is already low, and one above
// it is not. Below zero, backordered wins although -3 is also under 5. Zero stock with a reorder
// point of zero raises no flag.
TEST_F(InventoryPanelsTest, DetailPanelShowsTheStockRule)
{
    struct Case {
        qint64 quantity;
        qint64 reorderPoint;
        const char* quantityText;
        bool danger;
        QStringList badge;
    };
    const Case cases[] = {
        {-3, 5, "Qty: -3", true, {u"B/O"_s, u"Backordered"_s}},
        {5, 5, "Qty: 5", true, {u""_s, u"Low Stock"_s}},
        {6, 5, "Qty: 6", false, {}},
        {0, 0, "Qty: 0", false, {}},
    };
    for (const Case& c : cases) {
        QBInventoryItem* item = add(u"Widget"_s, c.quantity, c.reorderPoint);
        auto panel = detailOf(*item);
        const auto* quantity = panel->content()->findChild<QLabel*>(u"detailQuantity"_s);
        ASSERT_NE(quantity, nullptr);
        EXPECT_EQ(quantity->text(), QString::fromLatin1(c.quantityText));
        // A property that was never set also reads as false here, so it is the two true cases that
        // prove the flag is applied.
        EXPECT_EQ(quantity->property("danger").toBool(), c.danger) << c.quantity << " at " << c.reorderPoint;
        QWidget* badge = stockBadgeOf(*panel);
        // A case with no badge text expects the widget itself to be absent, not merely blank. In
        // the other branch a missing badge compares as an empty list, so it fails the check
        // instead of dereferencing null.
        if (c.badge.isEmpty())
            EXPECT_EQ(badge, nullptr) << c.quantity << " at " << c.reorderPoint;
        else
            EXPECT_EQ(badge ? panelLabelTexts(badge) : QStringList(), c.badge) << c.quantity << " at " << c.reorderPoint;
    }
}

TEST_F(InventoryPanelsTest, DetailPanelShowsDashesMoneyAndImportSources)
{
    QBInventoryItem* item = add(u"Widget"_s, 4);
    item->setIsSquareImport(true);
    item->setIsShopifyImport(true);
    item->setLocation(u""_s);
    ASSERT_TRUE(store.context().save());
    auto panel = detailOf(*item);
    for (const QString& label : {u"Internal SKU"_s, u"Barcode"_s, u"Type"_s, u"Sale Price"_s})
        EXPECT_EQ(panel->fieldText(label), u"-"_s) << label.toStdString();
    EXPECT_EQ(panel->fieldText(u"Location"_s), u""_s) << "an empty text is not a missing one";
    EXPECT_EQ(panel->fieldText(u"SKU"_s), u"S-Widget"_s);
    EXPECT_EQ(panel->fieldText(u"Unit Cost"_s), u"$2.00"_s);
    // 4 in stock at $2.00 each.
    EXPECT_EQ(panel->fieldText(u"Total Value"_s), u"$8.00"_s);
    // Unlike the fields above, a missing description gets no dash; its whole section is left out.
    EXPECT_EQ(panel->content()->findChild<QWidget*>(u"detailDescriptionSection"_s), nullptr);

    QWidget* imports = panel->content()->findChild<QWidget*>(u"detailImportRow"_s);
    ASSERT_NE(imports, nullptr);
    EXPECT_TRUE(panelLabelTexts(imports).contains(u"Imported from:"_s));
    QList<ImportSource> order;
    for (const ImportSourceBadge* badge : imports->findChildren<ImportSourceBadge*>())
        order.append(badge->source());
    EXPECT_EQ(order, (QList<ImportSource>{ImportSource::Square, ImportSource::Shopify}));

    // The panel follows the item.
    item->setQuantity(-1);
    ASSERT_TRUE(waitUntil([&] { return stockBadgeOf(*panel) != nullptr; }));
}

// Deleting marks the item instead of removing it, so the pointer can still be read afterwards. The
// mark is saved at once and leaves the updated time alone, unlike an ordinary edit might be
// expected to.
TEST_F(InventoryPanelsTest, DetailPanelDeletesAfterAskingWithoutStamping)
{
    QBInventoryItem* item = add(u"Widget"_s);
    InventoryListView& screen = open();
    const QDateTime updated = item->updatedAt();
    screen.model().setSelectedItem(item);
    FloatingDetailPanel* panel = screen.detailPanel();
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(static_cast<QToolButton*>(panel->deleteButton()), Qt::LeftButton);
    QMessageBox* alert = panel->deleteAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), u"Delete Item"_s);
    EXPECT_EQ(alert->text(), u"Are you sure you want to delete \"Widget\"? This action cannot be undone."_s);
    QPushButton* remove = nullptr;
    // The button is found by its text, so the test does not depend on the order in which the box
    // lists its buttons.
    for (QAbstractButton* button : alert->buttons())
        if (button->text() == u"Delete"_s)
            remove = static_cast<QPushButton*>(button);
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_EQ(item->syncStatusRaw(), rawValue(SyncStatus::Deleted));
    EXPECT_EQ(item->updatedAt(), updated);
    EXPECT_FALSE(item->hasChanges()) << "saved";
    // The selection is cleared within the click, while the panel and the filtered list catch up
    // later and have to be waited for.
    EXPECT_EQ(screen.model().selectedItem(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return screen.detailPanel() == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return screen.model().cachedFilteredItems().isEmpty(); }));
}

TEST_F(InventoryPanelsTest, AFailedDeleteSaysSoAndStillCloses)
{
    QBInventoryItem* item = add(u"Widget"_s);
    auto panel = detailOf(*item);
    // Anything pending is written before writes start to fail, so the delete is what meets the
    // failure.
    ASSERT_TRUE(store.context().save());
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    QTest::mouseClick(static_cast<QToolButton*>(panel->deleteButton()), Qt::LeftButton);
    ASSERT_NE(panel->deleteAlert(), nullptr);
    panel->deleteAlert()->buttons().last()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    // The panel asks to be closed exactly once, even though the save failed.
    EXPECT_EQ(closes, 1);
    EXPECT_NE(item->syncStatusRaw(), rawValue(SyncStatus::Deleted)) << "nothing left for the autosave";
}

// The panel widget covers the whole screen and the card is a child inside it, so a click that
// lands on the panel itself is a click on the backdrop.
TEST_F(InventoryPanelsTest, PanelsDragCloseOnTheBackdropAndReopenCentred)
{
    QBInventoryItem* item = add(u"Widget"_s);
    InventoryListView& screen = open();
    screen.model().setSelectedItem(item);
    FloatingDetailPanel* panel = screen.detailPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), screen.rect());
    EXPECT_EQ(panel->card()->size(), QSize(560, 650));
    EXPECT_EQ(panel->titleBar()->cursor().shape(), Qt::OpenHandCursor);
    const QPoint centred = panel->card()->pos();

    dragTitleBar(*panel, {9, 0});
    EXPECT_EQ(panel->card()->pos(), centred);
    // The 9-point attempt before this one leaves nothing behind: the card ends 40 from the centre,
    // not 49.
    dragTitleBar(*panel, {40, 0});
    EXPECT_EQ(panel->card()->pos(), centred + QPoint(40, 0));

    QTest::mouseClick(panel->card(), Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_EQ(screen.model().selectedItem(), item) << "a click inside the card keeps it";
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(screen.model().selectedItem(), nullptr);
    // The old panel must be gone before the item is selected again, or the check below could be
    // looking at the dragged card.
    ASSERT_TRUE(waitUntil([&] { return screen.detailPanel() == nullptr; }));

    screen.model().setSelectedItem(item);
    ASSERT_NE(screen.detailPanel(), nullptr);
    // The drag offset belongs to one opening of the panel; the card is back at the centre, not 40
    // to the right.
    EXPECT_EQ(screen.detailPanel()->card()->pos(), centred);
}

// The form's usual width of 560 is only a lower bound here. The card may grow to fit German
// labels, but not beyond the screen, and its rows must fit without sideways scrolling.
TEST_F(InventoryPanelsTest, TheFormPanelWidensToItsRowsInTheLanguageShown)
{
    TranslationManager translations;
    // The language is set before the screen opens, so the form is built and measured with the
    // German texts.
    translations.setLanguage(AppLanguage::German);
    InventoryListView& screen = open();
    screen.resize(980, 760);
    screen.model().openAddForm(false);
    FloatingFormPanel* panel = screen.addFormPanel();
    ASSERT_NE(panel, nullptr);
    auto* sections = panel->findChild<QScrollArea*>(u"formSections"_s);
    ASSERT_NE(sections, nullptr);
    // Lets pending layout work run before any geometry is read.
    QCoreApplication::processEvents();
    EXPECT_GE(panel->card()->width(), 560);
    EXPECT_EQ(panel->card()->height(), 700);
    EXPECT_LE(panel->card()->width(), screen.width());
    EXPECT_FALSE(sections->horizontalScrollBar()->isVisible());
    for (const char* name : {"generateSku", "generateBarcode", "quantity", "reorderQuantity"}) {
        auto* control = panel->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        // The control's corner is mapped into the scroll area's visible part, so a right edge
        // beyond that width means the control is cut off.
        const QRect shown(control->mapTo(sections->viewport(), QPoint()), control->size());
        EXPECT_LE(shown.right(), sections->viewport()->width()) << name << " is whole";
    }
    translations.setLanguage(AppLanguage::English);
    // The language choice is kept in the settings, so it is removed to stop German from carrying
    // over into other tests.
    AppLanguages::setting().remove();
}

TEST_F(InventoryPanelsTest, EscapeClosesTheDetailPanelOnly)
{
    QBInventoryItem* item = add(u"Widget"_s);
    InventoryListView& screen = open();
    screen.activateWindow();
    // Qt matches window shortcuts only in the active window, so a key sent earlier could go
    // unnoticed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.model().openAddForm(false);
    FloatingFormPanel* form = screen.addFormPanel();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->card()->size(), QSize(560, 700));
    EXPECT_TRUE(panelLabelTexts(form->titleBar()).contains(u"Drag to move"_s));
    QTest::keyClick(&screen, Qt::Key_Escape);
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a late
    // close time to show itself.
    QTest::qWait(200);
    EXPECT_TRUE(screen.model().showingAddForm()) << "Escape does not close the form panel";
    screen.model().closeAddForm();

    screen.model().setSelectedItem(item);
    // Waits for the form to leave, so that the detail panel is alone when the second Escape
    // arrives.
    ASSERT_TRUE(waitUntil([&] { return screen.addFormPanel() == nullptr; }));
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return screen.model().selectedItem() == nullptr; }));
}

// Edit hands the item over: the selection is cleared and the same item becomes the one being
// edited, so the detail panel and the edit form never both claim it in the model.
TEST_F(InventoryPanelsTest, EditFromTheDetailPanelOpensTheFormOnTop)
{
    QBInventoryItem* item = add(u"Widget"_s);
    InventoryListView& screen = open();
    screen.model().setSelectedItem(item);
    QTest::mouseClick(static_cast<QToolButton*>(screen.detailPanel()->editButton()), Qt::LeftButton);
    EXPECT_EQ(screen.model().selectedItem(), nullptr);
    EXPECT_EQ(screen.model().editingItem(), item);
    ASSERT_NE(screen.editFormPanel(), nullptr);
    auto* form = qobject_cast<InventoryFormView*>(screen.editFormPanel()->content());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->model().arguments().mode.item(), item);
    // The form is hosted in a panel here, so Cancel has to reach the screen's model, which is
    // checked below by the editing item becoming null.
    EXPECT_TRUE(form->model().hasDismissOverride());
    QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(screen.model().editingItem(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return screen.editFormPanel() == nullptr; }));
}

TEST_F(InventoryPanelsTest, AddInternalComponentListsOnTheInternalTab)
{
    InventoryListView& screen = open();
    QMenu* menu = screen.addItemButton()->menu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    // Separators are kept in the list, so positions match the menu's own: index 1 is the component
    // entry and the last, index 3, is the bulk one.
    for (const QAction* action : menu->actions())
        entries.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(entries, (QStringList{u"Add Product"_s, u"Add Internal Component"_s, u"-"_s, u"Bulk Add Items"_s}));
    menu->actions().at(1)->trigger();
    ASSERT_NE(screen.addFormPanel(), nullptr);
    auto* form = qobject_cast<InventoryFormView*>(screen.addFormPanel()->content());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->model().isComponentItem());
    form->model().state().name = u"Resistor"_s;
    form->model().state().sku = u"R-1"_s;
    // The state was filled in directly rather than typed, so the change is reported by hand before
    // the form is confirmed.
    form->model().edited();
    QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
    EXPECT_FALSE(screen.model().showingAddForm());
    EXPECT_TRUE(waitUntil([&] { return screen.addFormPanel() == nullptr; }));
    // The list shows one tab at a time. The new component is the only item this test creates, so
    // the tab must hold exactly one row.
    screen.tabButton(int(InventoryTab::Components))->click();
    ASSERT_TRUE(waitUntil([&] { return screen.model().cachedFilteredItems().size() == 1; }));
    EXPECT_EQ(screen.model().cachedFilteredItems().first()->name(), u"Resistor"_s);
}

// Sheet and model are tied both ways: rejecting the sheet clears the model's value, and clearing
// the model's value removes the sheet.
TEST_F(InventoryPanelsTest, QuickAddAndBulkAddAreSheetsOfTheActiveSheet)
{
    InventoryListView& screen = open();
    screen.quickAddButton()->click();
    EXPECT_EQ(screen.model().activeSheet(), SheetKind::QuickAdd);
    ASSERT_NE(qobject_cast<QuickInventoryAddView*>(screen.sheet()), nullptr);
    screen.sheet()->reject();
    EXPECT_EQ(screen.model().activeSheet(), std::nullopt) << "closing the sheet clears it";

    screen.addItemButton()->menu()->actions().last()->trigger();
    EXPECT_EQ(screen.model().activeSheet(), SheetKind::BulkAddItems);
    ASSERT_NE(qobject_cast<BulkAddItemsView*>(screen.sheet()), nullptr);
    screen.model().setActiveSheet(std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return screen.sheet() == nullptr; }));
}

TEST_F(InventoryPanelsTest, ADashboardRequestOpensTheDetailPanelOnce)
{
    QBInventoryItem* item = add(u"Widget"_s);
    ASSERT_TRUE(store.context().save());
    // The request is left with a shared object before the screen exists, and the screen picks it
    // up when it opens.
    DashboardNavigation::shared().setPendingInventoryItem(item);
    InventoryListView& screen = open();
    ASSERT_NE(screen.detailPanel(), nullptr);
    EXPECT_EQ(&screen.detailPanel()->item(), item);
    screen.model().setSelectedItem(nullptr);
    // Hiding and showing repeats the screen's appearance. A request that was still pending would
    // select the item again.
    screen.hide();
    screen.show();
    EXPECT_EQ(screen.model().selectedItem(), nullptr);
}

TEST_F(InventoryPanelsTest, InlineQuantityTextIsReadStrictly)
{
    QBInventoryItem* item = add(u"Widget"_s, 1);
    InventoryListModel& model = open().model();
    // A case without a saved value is refused. A sign and leading zeros are accepted; spaces,
    // trailing letters, a lone sign, numbers beyond 64 bits and digits outside ASCII are not.
    const struct {
        const char* text;
        std::optional<qint64> saved;
    } cases[] = {
        {"+5", 5}, {"007", 7}, {"-2", -2}, {"", {}}, {" 5", {}}, {"5 ", {}}, {"5a", {}}, {"-", {}},
        {"99999999999999999999", {}}, {"٣", {}},
    };
    for (const auto& c : cases) {
        // Every round starts from 1, which no accepted case saves, so an unchanged quantity can be
        // told from a written one.
        item->setQuantity(1);
        ASSERT_TRUE(store.context().save());
        toasts.show(u"-"_s, QString(), ToastStyle::Info); // no toast since reads "-"
        model.beginQuantityEdit(item);
        EXPECT_EQ(model.editingQuantityValue(), u"1"_s);
        model.setEditingQuantityValue(QString::fromUtf8(c.text));
        model.saveInlineQuantity(item);
        // Refused text closes the editor just as accepted text does, with no toast. Only a failed
        // save keeps it open.
        EXPECT_EQ(model.editingQuantityItem(), nullptr) << c.text;
        EXPECT_EQ(item->quantity(), c.saved.value_or(1)) << c.text;
        EXPECT_EQ(toast(), c.saved ? u"Qty updated to %1"_s.arg(*c.saved) : u"-"_s) << c.text;
    }
}

TEST_F(InventoryPanelsTest, InlineQuantityMovesTheRetailItemAndRefusesOverflow)
{
    // The links form a chain from Wholesale to Retail to Beyond. Retail is itself marked as
    // wholesale, so an adjustment that followed links further would show up in Beyond.
    QBInventoryItem* retail = add(u"Retail"_s, 20);
    QBInventoryItem* wholesale = add(u"Wholesale"_s, 10);
    QBInventoryItem* beyond = add(u"Beyond"_s, 5);
    wholesale->setIsWholesale(true);
    wholesale->setWholesaleLinkedItem(retail);
    retail->setIsWholesale(true);
    retail->setWholesaleLinkedItem(beyond);
    InventoryListModel& model = open().model();

    model.beginQuantityEdit(wholesale);
    model.setEditingQuantityValue(u"7"_s);
    model.saveInlineQuantity(wholesale);
    EXPECT_EQ(wholesale->quantity(), 7);
    // Wholesale went from 10 to 7, a difference of -3, and the same difference is applied here: 20
    // - 3 = 17.
    EXPECT_EQ(retail->quantity(), 17);
    EXPECT_EQ(beyond->quantity(), 5) << "one level only";

    // A difference, or a linked quantity, beyond 64 bits writes nothing.
    retail->setQuantity(std::numeric_limits<qint64>::max() - 1);
    ASSERT_TRUE(store.context().save());
    toasts.show(u"-"_s, QString(), ToastStyle::Info); // no toast since reads "-"
    model.beginQuantityEdit(wholesale);
    // 7 to 9 is +2, but the linked item is 1 below the 64-bit maximum. Neither side is written, so
    // the pair cannot drift apart.
    model.setEditingQuantityValue(u"9"_s);
    model.saveInlineQuantity(wholesale);
    model.beginQuantityEdit(beyond);
    // The number itself fits in 64 bits, but the difference from the current 5 does not.
    model.setEditingQuantityValue(QString::number(std::numeric_limits<qint64>::min()));
    model.saveInlineQuantity(beyond);
    EXPECT_EQ(wholesale->quantity(), 7);
    EXPECT_EQ(beyond->quantity(), 5);
    EXPECT_EQ(model.editingQuantityItem(), nullptr);
    EXPECT_EQ(toast(), u"-"_s);
}

TEST_F(InventoryPanelsTest, InlineQuantityPushesByTheSwitchesWithoutAStockMovement)
{
    QBInventoryItem* flagged = add(u"Flagged"_s, 3);
    QBInventoryItem* plain = add(u"Plain"_s, 3);
    flagged->setSyncToGoogle(true);
    flagged->setSyncToShopify(true);
    // Starting from Synced makes the change to Modified visible after the save.
    flagged->setSyncStatusRaw(rawValue(SyncStatus::Synced));
    InventoryListModel& model = open().model();

    model.beginQuantityEdit(flagged);
    // Saving an unchanged value is not skipped: it still marks the item as modified and pushes it.
    model.saveInlineQuantity(flagged); // the same value again
    EXPECT_EQ(flagged->syncStatusRaw(), rawValue(SyncStatus::Modified));
    // The pushes run after the save has returned, so the recorded calls are waited for.
    ASSERT_TRUE(waitUntil([&] { return integration.calls.size() == 3; }));
    EXPECT_EQ(integration.calls, (QStringList{u"google"_s, u"shopify"_s, u"propagate"_s}));

    integration.calls.clear();
    model.beginQuantityEdit(plain);
    model.setEditingQuantityValue(u"4"_s);
    model.saveInlineQuantity(plain);
    ASSERT_TRUE(waitUntil([&] { return integration.calls.size() == 1; }));
    // With both switches off only the propagation is left.
    EXPECT_EQ(integration.calls, QStringList{u"propagate"_s});
    // Neither edit leaves an inventory transaction behind; the quantity is changed without a
    // movement record.
    EXPECT_EQ(store.context().fetchCount<QBInventoryTransaction>().value(), 0);
}

TEST_F(InventoryPanelsTest, AFailedInlineSaveKeepsTheTextAndPushesNothing)
{
    QBInventoryItem* item = add(u"Widget"_s, 3);
    item->setSyncToGoogle(true);
    InventoryListModel& model = open().model();
    // Writes begin to fail only after the screen has opened, so opening it is not affected.
    StoreFiles::failWrites(store.path(), u"QBInventoryItem"_s);
    model.beginQuantityEdit(item);
    model.setEditingQuantityValue(u"8"_s);
    model.saveInlineQuantity(item);
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    // The item is back at its old value, while the typed 8 survives only in the model's editing
    // text.
    EXPECT_EQ(item->quantity(), 3);
    EXPECT_EQ(model.editingQuantityItem(), item) << "the editor keeps what was typed";
    EXPECT_EQ(model.editingQuantityValue(), u"8"_s);
    // Pushes arrive later than the save, so time is allowed for one before its absence is checked.
    // The Google switch is on, so a push would have something to do.
    QTest::qWait(20);
    EXPECT_TRUE(integration.calls.isEmpty());
}

TEST_F(InventoryPanelsTest, AClickOnAQuantityOpensTheEditorOverTheCell)
{
    QBInventoryItem* item = add(u"Widget"_s, 12);
    InventoryListView& screen = open();
    InventoryTableView* table = screen.table();
    const QRect cell = table->visualRect(table->tableModel()->index(0, InventoryTableModel::Qty));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    InlineQuantityEditor* editor = screen.quantityEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->field()->text(), u"12"_s);
    EXPECT_EQ(editor->field()->placeholderText(), u"Quantity"_s);
    // A click on the quantity cell edits without also selecting the row.
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    const QImage popover = editor->grab().toImage();
    // Sampled halfway down the left side, clear of the corners; the next sample lies just inside
    // the edge.
    EXPECT_EQ(popover.pixelColor(0, popover.height() / 2), AppTheme::border().resolved(*editor)) << "its own edge";
    EXPECT_EQ(popover.pixelColor(4, 4), AppTheme::surface().resolved(*editor)) << "its own background";
    // The text is selected some time after the editor appears. Keys sent before that would be
    // added to the 12 instead of replacing it.
    ASSERT_TRUE(waitUntil([&] { return editor->field()->selectedText() == u"12"_s; })) << "typing replaces it";
    QTest::keyClicks(editor->field(), u"15"_s);
    QTest::keyClick(editor->field(), Qt::Key_Return);
    EXPECT_EQ(item->quantity(), 15);
    EXPECT_EQ(screen.model().editingQuantityItem(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return screen.quantityEditor() == nullptr; }));

    // The table still has its single row, so the cell rectangle taken earlier is valid for the
    // second click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_NE(screen.quantityEditor(), nullptr);
    QTest::keyClick(screen.quantityEditor(), Qt::Key_Escape);
    EXPECT_EQ(screen.model().editingQuantityItem(), nullptr);
    EXPECT_EQ(item->quantity(), 15);
}
