/*
 * Shows the inventory list screen in a real window and checks what a user sees and clicks: cell
 * texts, painted pixels, menus, the delete alert, paging, column widths and tab colours. Items are
 * added first; open() then saves them and shows a screen of fixed size, after which a test reads
 * the table model, grabs the viewport as an image or clicks where the delegate says something is
 * drawn. Locale, column choice, language and style sheet reach beyond one test, so the fixture or
 * the test that changes them resets them. The image cache and the source badge are tested without
 * a screen.
 */
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "PaintedText.h"
#include "TempStore.h"
#include "TestPictures.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Platform/UserDefaults.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Services/TranslationManager.h"
#include "Theme/AppTheme.h"
#include "Theme/ApplicationTheme.h"
#include "Views/Inventory/ImportSourceBadge.h"
#include "Views/Inventory/InventoryImageCache.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Inventory/InventoryPagingFooter.h"
#include "Views/Inventory/InventoryTableDelegate.h"
#include "Views/Inventory/InventoryTableModel.h"
#include "Views/Inventory/InventoryTableView.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

class InventoryListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Money is formatted with the default locale, and "$1,234.50" needs the American one. The
        // default holds for the whole process, so TearDown sets the C locale again.
        QLocale::setDefault(QLocale(u"en_US"_s));
        UserDefaults::store().remove(u"inventory.visibleColumns"_s);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The SKU is derived from the name, "S-Bare" for "Bare", and the cost is fixed at 2, which the
    // cost column shows as $2.00.
    QBInventoryItem* add(const QString& name, qint64 quantity = 1, qint64 reorderPoint = 0)
    {
        return store.context().create<QBInventoryItem>(name, u"S-"_s + name, quantity, Decimal(2), reorderPoint, 0);
    }
    // Saves whatever was added before, so items belong ahead of this call. Size and show() give
    // the table the geometry that clicks, grabs and column widths depend on.
    InventoryListView& open()
    {
        EXPECT_TRUE(store.context().save());
        view = std::make_unique<InventoryListView>(
            store.context(), nullptr, InventoryFormServices{&toasts, &manager, integration.integration()});
        view->resize(1200, 700);
        view->show();
        return *view;
    }
    // Asks the table model directly, so it returns the text before the delegate paints it, which
    // may differ from what is on the screen.
    QString cell(int row, InventoryTableModel::Column column)
    {
        const InventoryTableModel* model = view->table()->tableModel();
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    }

    TempStore store;
    ToastManager toasts;
    SyncManager manager;
    FakeItemIntegration integration;
    // Declared last, so the screen is destroyed before the store and the services it uses.
    std::unique_ptr<InventoryListView> view;
};

// Leaves out separators, so the expected lists hold only what can be chosen.
QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

}

TEST_F(InventoryListViewTest, CellsShowMoneyDashesAndClassification)
{
    auto* bare = add(u"Bare"_s);
    auto* full = add(u"Full"_s);
    full->setSalePrice(*Decimal::fromString(u"1234.5"));
    full->setLocation(u"Shelf 1"_s);
    full->setSubcategory(store.context().create<QBSubcategory>(u"Widgets"_s, nullptr));
    full->setType(u"Spare"_s);
    InventoryListView& screen = open();
    ASSERT_EQ(screen.table()->items(), (QList<QBInventoryItem*>{bare, full}));
    EXPECT_EQ(cell(0, InventoryTableModel::SalePrice), u"-"_s);
    EXPECT_EQ(cell(0, InventoryTableModel::Location), u"-"_s);
    EXPECT_EQ(cell(0, InventoryTableModel::Category), u"-"_s);
    EXPECT_EQ(cell(0, InventoryTableModel::SubType), u"-"_s);
    EXPECT_EQ(cell(0, InventoryTableModel::UnitCost), u"$2.00"_s);
    EXPECT_EQ(cell(1, InventoryTableModel::SalePrice), u"$1,234.50"_s);
    // Subcategory and type share one cell, joined by a slash; the bare item has neither and gets a
    // dash.
    EXPECT_EQ(cell(1, InventoryTableModel::SubType), u"Widgets / Spare"_s);
    EXPECT_EQ(cell(1, InventoryTableModel::Source), u"Local"_s);
    // Image is hidden by default; the Name and Actions columns always show.
    EXPECT_FALSE(screen.table()->isColumnHidden(InventoryTableModel::Name));
    EXPECT_FALSE(screen.table()->isColumnHidden(InventoryTableModel::Sku));
    screen.model().setColumnVisible(ColumnID::Sku, false);
    EXPECT_TRUE(screen.table()->isColumnHidden(InventoryTableModel::Sku));
}

TEST_F(InventoryListViewTest, AnItemOfNoProviderReadsLocalInTheInterfaceLanguage)
{
    add(u"Bare"_s);
    TranslationManager translations;
    translations.setLanguage(AppLanguage::German);
    InventoryListView& screen = open();
    QCoreApplication::processEvents();
    // Collected while German is still on. The text is read from the painting because the table
    // model gives the English "Local" in any case.
    const QStringList painted = PaintedText::of(screen.table()->viewport());
    translations.setLanguage(AppLanguage::English);
    // The chosen language is stored, so the setting is removed again for the tests that follow.
    AppLanguages::setting().remove();
    EXPECT_TRUE(painted.contains(u"Lokal"_s)) << painted.join(u" | "_s).toStdString();
    EXPECT_EQ(cell(0, InventoryTableModel::Source), u"Local"_s) << "the column still sorts by the English origin";
}

TEST_F(InventoryListViewTest, QuantityMarksAreDrawn)
{
    // Three cases around the limit: -3 is a backorder, 5 with a reorder point of 5 already warns,
    // and 6 with the same reorder point does not.
    add(u"A backorder"_s, -3);
    add(u"B at reorder point"_s, 5, 5);
    add(u"C above"_s, 6, 5);
    InventoryListView& screen = open();
    QTest::qWait(20);
    const QImage shot = screen.table()->viewport()->grab().toImage();
    // Counts the pixels of a row's quantity cell that have exactly the danger colour. Smoothed
    // edges are blended and do not count, so the checks ask for a minimum and not an exact number.
    // Cell coordinates serve as image coordinates, which holds at a device pixel ratio of 1.
    const auto dangerIn = [&](int row) {
        const QRect cell = screen.table()->visualRect(screen.table()->tableModel()->index(row, InventoryTableModel::Qty));
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += QColor(shot.pixel(x, y)) == AppTheme::danger() ? 1 : 0;
        return count;
    };
    EXPECT_GT(dangerIn(0), 40) << "the B/O badge";
    EXPECT_GT(dangerIn(1), 0) << "the warning symbol and a danger quantity";
    EXPECT_EQ(dangerIn(2), 0);
}

TEST_F(InventoryListViewTest, ContextMenuActsOnTheSelection)
{
    auto* first = add(u"A"_s);
    add(u"B"_s);
    add(u"C"_s);
    first->setSyncToGoogle(true);
    first->setIsShopifyImport(true);
    InventoryListView& screen = open();
    screen.table()->selectAll();

    // The caller owns the menu, hence the smart pointer. Row 1 belongs to the selection, so the
    // menu stands for all three rows.
    std::unique_ptr<QMenu> menu(screen.table()->contextMenuForRow(1));
    EXPECT_TRUE(entries(menu.get()).contains(u"Delete 3 Items"_s));
    QMenu* sync = nullptr;
    // Finds the push submenu by its having a menu, whatever its title.
    for (QAction* action : menu->actions()) {
        if (action->menu())
            sync = action->menu();
    }
    ASSERT_NE(sync, nullptr) << "the first row syncs with Google";
    // The menu was opened on B, which has no provider, yet the entries follow A, the first
    // selected row: Google through its sync switch and Shopify through its import mark.
    EXPECT_EQ(entries(sync), (QStringList{u"Push to Google Sheets"_s, u"Push to Shopify"_s}));

    // Delete is the last entry. trigger() comes back with the alert still open, so the test can
    // read it and press its buttons.
    menu->actions().last()->trigger();
    QMessageBox* alert = screen.deleteAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), u"Delete 3 Items"_s);
    EXPECT_EQ(alert->text(), u"Are you sure you want to delete 3 items? This action cannot be undone."_s);
    alert->buttons().first()->click(); // Cancel
    EXPECT_TRUE(screen.model().itemsToDelete().isEmpty());
    EXPECT_EQ(screen.model().cachedFilteredItems().size(), 3);

    // With nothing selected the menu is for the given row alone, and the label drops the number.
    screen.table()->clearSelection();
    std::unique_ptr<QMenu> single(screen.table()->contextMenuForRow(2));
    EXPECT_TRUE(entries(single.get()).contains(u"Delete"_s));
}

TEST_F(InventoryListViewTest, FooterPagesAndTheSearchFieldFilters)
{
    for (int i = 0; i < 250; ++i)
        add(u"Part %1"_s.arg(i));
    InventoryListView& screen = open();
    EXPECT_EQ(screen.searchField()->placeholderText(), u"Search by name, SKU, category, location..."_s);
    InventoryPagingFooter* footer = screen.pagingFooter();
    EXPECT_TRUE(footer->isVisible());
    EXPECT_EQ(footer->text(), u"Showing 100 of 250"_s);
    footer->loadMoreButton()->click();
    EXPECT_EQ(footer->text(), u"Showing 200 of 250"_s);
    EXPECT_EQ(screen.table()->tableModel()->rowCount(), 200);
    footer->loadMoreButton()->click();
    EXPECT_FALSE(footer->isVisible());
    EXPECT_EQ(screen.table()->tableModel()->rowCount(), 250);

    // The hits are Part 2, Part 20 to 29 and Part 200 to 249: 1 + 10 + 50 = 61, which fits on one
    // page and needs no footer.
    QTest::keyClicks(screen.searchField(), u"part 2"_s);
    EXPECT_EQ(screen.table()->tableModel()->rowCount(), 61);
    EXPECT_FALSE(footer->isVisible());
    // None of the items is a component, so this tab is empty.
    screen.tabButton(int(InventoryTab::Components))->click();
    EXPECT_EQ(screen.table()->tableModel()->rowCount(), 0);
}

TEST_F(InventoryListViewTest, RowClicksCheckWithoutSelecting)
{
    add(u"A"_s);
    InventoryListView& screen = open();
    InventoryTableView* table = screen.table();
    const QRect cell = table->visualRect(table->tableModel()->index(0, InventoryTableModel::Name));
    // The box is drawn by the delegate and is no widget of its own, so the place to click comes
    // from the delegate's geometry.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, InventoryTableDelegate::checkboxRect(cell).center());
    EXPECT_EQ(screen.model().checkedItemIDs().size(), 1);
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());

    const QRect actions = table->visualRect(table->tableModel()->index(0, InventoryTableModel::Actions));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      InventoryTableDelegate::actionRect(actions, InventoryTableDelegate::Action::Duplicate).center());
    // The copy reaches the list through the event loop, hence the wait. It sorts behind its
    // original, so it is found at index 1.
    ASSERT_TRUE(waitUntil([&] { return screen.model().cachedFilteredItems().size() == 2; }));
    EXPECT_EQ(screen.model().cachedFilteredItems().at(1)->name(), u"A (Copy)"_s);
}

TEST(InventoryImageCache, KeepsAtMostTwoHundredAndDropsFiftyAtOnce)
{
    InventoryImageCache cache;
    const QByteArray red = TestPictures::encoded(4, 4, "png", Qt::red);
    ASSERT_TRUE(cache.image(red));
    EXPECT_TRUE(cache.cached(QByteArray(red))) << "equal bytes share one entry";
    // Bytes that do not decode leave no entry, so the count stays at 1.
    EXPECT_FALSE(cache.image("not a picture"));
    EXPECT_EQ(cache.count(), 1);
    // Red and the first 199 pictures fill the cache to 200. The last one goes over the limit and
    // fifty are dropped: 201 - 50 = 151. Multiplying i by 997 gives each picture its own colour,
    // so no two share an entry.
    for (int i = 1; i < 201; ++i)
        ASSERT_TRUE(cache.image(TestPictures::encoded(4, 4, "png", QColor::fromRgb(QRgb(0xff000000u | quint32(i) * 997)))));
    EXPECT_EQ(cache.count(), 151);
}

TEST_F(InventoryListViewTest, NameKeepsItsRoomAndColumnsWidenWithASidewaysScroll)
{
    add(u"Battery iPhone 12"_s);
    InventoryListView& screen = open();
    // The area of the default 1200 by 800 window beside the sidebar.
    screen.resize(980, 740);
    QTest::qWait(1);
    InventoryTableView* table = screen.table();
    // Measures the name in the table's font against the room left for text, which is smaller when
    // a thumbnail stands beside it.
    const auto nameFits = [table](bool thumbnails) {
        const QRect cell = table->visualRect(table->tableModel()->index(0, InventoryTableModel::Name));
        const QRect text = InventoryTableDelegate::nameTextRect(cell, thumbnails);
        return table->fontMetrics().horizontalAdvance(u"Battery iPhone 12"_s) <= text.width();
    };
    EXPECT_GE(table->columnWidth(InventoryTableModel::Name), 180);
    EXPECT_EQ(table->columnWidth(InventoryTableModel::Sku), 140);
    EXPECT_EQ(table->columnWidth(InventoryTableModel::SubType), 140);
    EXPECT_EQ(table->columnWidth(InventoryTableModel::Actions), 100);
    EXPECT_TRUE(nameFits(false));
    EXPECT_GT(table->horizontalScrollBar()->maximum(), 0) << "the columns do not fit: the table scrolls sideways";

    screen.model().setColumnVisible(ColumnID::Image, true);
    // The minimum grows by the width of the thumbnail, so the text keeps the room it had.
    EXPECT_GE(table->columnWidth(InventoryTableModel::Name), 180 + InventoryTableDelegate::kThumbnailSize);
    EXPECT_TRUE(nameFits(true)) << "the thumbnail takes room of its own";

    QHeaderView* header = table->horizontalHeader();
    const int name = table->columnWidth(InventoryTableModel::Name);
    const int length = header->length();
    // The column goes from 140 to 260. The 120 are added to the total length and not taken from
    // Name or another column.
    header->resizeSection(InventoryTableModel::Sku, 260);
    EXPECT_EQ(table->columnWidth(InventoryTableModel::Sku), 260);
    EXPECT_EQ(table->columnWidth(InventoryTableModel::Name), name);
    EXPECT_EQ(header->length(), length + 120);
    EXPECT_TRUE(waitUntil([&] {
        return table->horizontalScrollBar()->maximum() == header->length() - table->viewport()->width();
    })) << "the wider column scrolls further";
    header->resizeSection(InventoryTableModel::Name, 400);
    EXPECT_EQ(table->columnWidth(InventoryTableModel::Name), 400);
    // 50 is less than the minimum, so the column stops at the minimum instead of following the
    // request. The quantity column below does the same, stopping at 60 when asked for 10.
    header->resizeSection(InventoryTableModel::Name, 50);
    EXPECT_EQ(table->columnWidth(InventoryTableModel::Name), table->minimumColumnWidth(InventoryTableModel::Name));
    header->resizeSection(InventoryTableModel::Qty, 10);
    EXPECT_EQ(table->columnWidth(InventoryTableModel::Qty), 60);
}

TEST_F(InventoryListViewTest, TheChosenTabIsFilledWithTheAccentInBothAppearances)
{
    InventoryListView& screen = open();
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        ApplicationTheme::apply(scheme);
        // Both tabs take their turn under both schemes, so each is seen filled and unfilled in
        // light and in dark.
        for (const InventoryTab chosen : {InventoryTab::Products, InventoryTab::Components}) {
            screen.tabButton(int(chosen))->click();
            const InventoryTab other = chosen == InventoryTab::Products ? InventoryTab::Components : InventoryTab::Products;
            const QImage on = screen.tabButton(int(chosen))->grab().toImage();
            const QImage off = screen.tabButton(int(other))->grab().toImage();
            EXPECT_EQ(GuiTestSupport::dominantColor(on), AppTheme::accent()) << int(scheme);
            // The accent is compared as it is, while the surface colour must be resolved for the
            // scheme in use.
            EXPECT_EQ(GuiTestSupport::dominantColor(off), AppTheme::surfaceElevated().resolved(scheme)) << int(scheme);
            EXPECT_GE(GuiTestSupport::contrastRatio(GuiTestSupport::inkColor(on, AppTheme::accent()), AppTheme::accent()),
                      4.5);
        }
    }
    // The theme was applied to the whole application, so the style sheet is cleared for later
    // tests.
    qApp->setStyleSheet(QString());
}

TEST(ImportSourceBadge, NamesItsSourceInItsColour)
{
    EXPECT_EQ(ImportSourceBadge::text(ImportSource::Shopify), u"Shopify"_s);
    EXPECT_EQ(ImportSourceBadge::symbol(ImportSource::Shopify), u"cart.fill"_s);
    EXPECT_EQ(ImportSourceBadge::color(ImportSource::Shopify), QColor(0x96, 0xBF, 0x48));
    EXPECT_EQ(ImportSourceBadge::symbol(ImportSource::Square), u"square.fill"_s);
    // Square takes the theme's info colour, whereas Shopify has a fixed colour of its own.
    EXPECT_EQ(ImportSourceBadge::color(ImportSource::Square), AppTheme::info());
}
