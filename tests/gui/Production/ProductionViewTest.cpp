#include "GuiTestSupport.h"
#include "ProductionFixture.h"

#include "Models/SerializedUnitStatus.h"
#include "Theme/AppTheme.h"
#include "Views/Production/FilterSortBar.h"
#include "Views/Production/PrintQueueSheet.h"
#include "Views/Production/ProductionFieldsManager.h"
#include "Views/Production/ProductionItemBar.h"
#include "Views/Production/ProductionUnitsPane.h"
#include "Views/Production/ProductionView.h"
#include "Views/Production/UnitTableModel.h"
#include "Views/Production/UnitTableView.h"
#include "Views/Shared/EmptyStateView.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QString labelText(const QWidget* parent, const QString& objectName)
{
    const auto* label = parent ? parent->findChild<QLabel*>(objectName) : nullptr;
    return label ? label->text() : QString();
}

class ProductionViewTest : public ::testing::Test {
protected:
    ProductionFixture fixture;
    ToastManager toasts;
    std::unique_ptr<ProductionView> view;

    void open()
    {
        view = std::make_unique<ProductionView>(fixture.context(), IntegrationService::shared(), toasts);
        view->resize(1200, 700);
        view->show();
    }
    ProductionScreenModel& screen() { return view->model(); }
    void chooseItem(int pickerIndex)
    {
        view->tabBar()->setCurrentIndex(2);
        Q_EMIT view->itemBar()->itemPicker()->activated(pickerIndex);
    }
    UnitTableView& table() { return *view->unitsPane()->unitTable(); }
    QVariant cell(int row, int column, int role = Qt::DisplayRole)
    {
        return table().unitModel().index(row, column).data(role);
    }
    void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(table().viewport(), Qt::LeftButton, modifiers, table().cellRect(row, column).center());
    }
};

}

TEST_F(ProductionViewTest, OpensOnOrdersAndShowsTheSerialsTabStateByState)
{
    open();
    EXPECT_EQ(view->title(), u"Production"_s);
    ASSERT_EQ(view->tabBar()->count(), 3);
    EXPECT_EQ(view->tabBar()->tabText(0), u"Orders"_s);
    EXPECT_EQ(view->tabBar()->tabText(2), u"Serials"_s);
    EXPECT_EQ(view->tabBar()->currentIndex(), 0);
    EXPECT_FALSE(view->itemBar()->isVisible());
    EXPECT_TRUE(view->currentContent()->findChild<EmptyStateView*>()->isVisible());

    view->tabBar()->setCurrentIndex(2);
    EXPECT_EQ(screen().activeTab(), ProductionTab::Serials);
    EXPECT_TRUE(view->itemBar()->isVisible());
    EmptyStateView* none = view->noSerializedItemsView();
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(labelText(none, u"emptyStateTitle"_s), u"No Serialized Items"_s);
    EXPECT_EQ(labelText(none, u"emptyStateMessage"_s),
              u"Mark an inventory item as \"Serialized\" to track individual units here."_s);
    EXPECT_EQ(none->actionButton(), nullptr);
    QComboBox* picker = view->itemBar()->itemPicker();
    ASSERT_EQ(picker->count(), 1);
    EXPECT_EQ(picker->itemText(0), u"Select an item..."_s);

    fixture.item(u"Amp"_s, u"AMP-1"_s);
    fixture.item(u"Bench"_s, u"B-1"_s, false);
    ProductionFixture::settle();
    EXPECT_EQ(view->currentContent(), view->chooseItemPlaceholder());
    EXPECT_TRUE(view->chooseItemPlaceholder()->findChildren<QLabel*>().size() >= 2);
    bool prompt = false;
    for (const QLabel* label : view->chooseItemPlaceholder()->findChildren<QLabel*>())
        prompt = prompt || label->text() == u"Select a serialized item to view production units"_s;
    EXPECT_TRUE(prompt);
    ASSERT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->itemText(1), u"Amp (AMP-1)"_s);

    view->tabBar()->setCurrentIndex(0);
    view->tabBar()->setCurrentIndex(2);
    EXPECT_EQ(view->currentContent(), view->chooseItemPlaceholder()) << "switching tabs keeps the state";
}

TEST_F(ProductionViewTest, EmptyListsOfferQuickAddOnlyWithoutFilters)
{
    auto* item = fixture.item(u"Amp"_s, u"AMP"_s);
    fixture.unit(item, u"1"_s)->markDeleted();
    open();
    chooseItem(1);
    ASSERT_EQ(view->currentContent(), view->unitsPane());
    EmptyStateView* empty = view->unitsPane()->noUnitsView();
    ASSERT_TRUE(empty && empty->isVisible());
    EXPECT_EQ(labelText(empty, u"emptyStateTitle"_s), u"No Units"_s);
    EXPECT_EQ(labelText(empty, u"emptyStateMessage"_s), u"Use Quick Add to create serialized units."_s);
    ASSERT_NE(empty->actionButton(), nullptr);
    EXPECT_EQ(empty->actionButton()->text(), u"Expand Quick Add"_s);
    empty->actionButton()->click();
    EXPECT_TRUE(screen().isQuickAddExpanded());

    QTest::keyClicks(view->unitsPane()->filterSortBar()->searchField(), u"x"_s);
    empty = view->unitsPane()->noUnitsView();
    EXPECT_EQ(labelText(empty, u"emptyStateMessage"_s), u"No units match your filters."_s);
    EXPECT_EQ(empty->actionButton(), nullptr);
}

TEST_F(ProductionViewTest, TheCountFollowsEachKeystrokeAndTheItemNameKeepsEveryUnit)
{
    auto* item = fixture.item(u"Widget"_s, u"WG"_s);
    for (const QString& serial : {u"A-1"_s, u"A-2"_s, u"B-3"_s})
        fixture.unit(item, serial);
    open();
    chooseItem(1);
    FilterSortBar* bar = view->unitsPane()->filterSortBar();
    EXPECT_EQ(bar->countLabel()->text(), u"3 rows"_s);
    EXPECT_EQ(bar->searchField()->placeholderText(), u"Search SKU, item, serial, notes..."_s);

    QStringList counts;
    for (const QChar key : u"a-2"_s) {
        QTest::keyClick(bar->searchField(), key.toLatin1());
        counts.append(bar->countLabel()->text());
    }
    EXPECT_EQ(counts, (QStringList{u"2 rows"_s, u"2 rows"_s, u"1 rows"_s}));
    EXPECT_TRUE(table().isVisible());

    bar->searchField()->clear();
    QTest::keyClicks(bar->searchField(), u"idg"_s);
    EXPECT_EQ(bar->countLabel()->text(), u"3 rows"_s);

    EXPECT_EQ(bar->directionButton()->property("symbol").toString(), u"arrow.up"_s);
    bar->directionButton()->click();
    EXPECT_EQ(bar->directionButton()->property("symbol").toString(), u"arrow.down"_s);
    EXPECT_EQ(cell(0, UnitTableModel::Serial).toString(), u"B-3"_s);
}

TEST_F(ProductionViewTest, TableCellsShowValuesAsStoredWithADashForAbsentOnes)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(u"en_US"_s));
    auto* item = fixture.item(u"Widget"_s, u"WG-7"_s);
    auto* full = fixture.unit(item, u"1"_s, u"broken"_s);
    full->setDealerName(QString());
    full->setCustomerName(u"Someone Else"_s);
    full->setCustomer(fixture.customer(u"Ada"_s, u"Lovelace"_s));
    full->setManufacturedDate(QDateTime(QDate(2025, 6, 5), QTime(12, 0)));
    full->setItemColor(u"Red"_s);
    full->setRevision(u"B"_s);
    auto* bare = fixture.unit(item, u"2"_s, u"sold"_s);
    bare->setCustomerName(u"Walk In"_s);
    open();
    chooseItem(1);

    using M = UnitTableModel;
    EXPECT_EQ(cell(0, M::Sku).toString(), u"WG-7"_s);
    EXPECT_EQ(cell(0, M::Item).toString(), u"Widget"_s);
    EXPECT_EQ(cell(0, M::Status).toString(), u"Available"_s);
    EXPECT_EQ(SerializedUnitStatus(cell(0, M::Status, M::StatusRole).toInt()), SerializedUnitStatus::Available);
    EXPECT_EQ(cell(0, M::Dealer).toString(), QString()) << "an empty text stays empty";
    EXPECT_EQ(cell(1, M::Dealer).toString(), u"\u2014"_s);
    EXPECT_EQ(cell(0, M::Customer).toString(), u"Ada Lovelace"_s);
    EXPECT_EQ(cell(1, M::Customer).toString(), u"Walk In"_s);
    EXPECT_EQ(cell(0, M::MfgDate).toString(), u"Jun 5, 2025"_s);
    EXPECT_EQ(cell(1, M::MfgDate).toString(), u"\u2014"_s);
    EXPECT_EQ(cell(0, M::Color).toString(), u"Red"_s);
    EXPECT_EQ(cell(1, M::Revision).toString(), u"\u2014"_s);
    EXPECT_EQ(table().unitModel().headerData(M::Serial, Qt::Horizontal).toString(), u"SERIAL"_s);
    for (int column = 0; column < M::ColumnCount; ++column)
        EXPECT_EQ(table().columnWidth(column), M::kColumnWidths[size_t(column)]);

    // The unknown status is drawn as the Available badge, in its green.
    const QRect badgeCell = table().cellRect(0, M::Status);
    const QImage image = table().viewport()->grab(badgeCell).toImage();
    const QColor ink = GuiTestSupport::inkColor(image, GuiTestSupport::dominantColor(image));
    const QColor green = SerializedUnitStatuses::color(SerializedUnitStatus::Available);
    EXPECT_LT(std::abs(ink.red() - green.red()) + std::abs(ink.green() - green.green())
                  + std::abs(ink.blue() - green.blue()),
              40)
        << ink.name().toStdString();
    QLocale::setDefault(previous);
}

TEST_F(ProductionViewTest, ClicksFollowTheirModifiersAndTheHeaderBoxSelectsAll)
{
    auto* item = fixture.item(u"Widget"_s, u"WG"_s);
    for (const QString& serial : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
        fixture.unit(item, serial);
    open();
    chooseItem(1);
    using M = UnitTableModel;

    clickCell(0, M::Serial);
    clickCell(3, M::Dealer, Qt::ShiftModifier);
    EXPECT_EQ(screen().selectedUnits().size(), 4);
    EXPECT_EQ(screen().selectedUnit()->serialNumber(), u"A"_s);
    QColor highlight = AppTheme::accent();
    highlight.setAlphaF(0.15f);
    EXPECT_EQ(cell(0, M::Item, Qt::BackgroundRole).value<QColor>(), highlight) << "multi-selection wins";
    EXPECT_EQ(cell(4, M::Item, Qt::BackgroundRole).value<QColor>(), AppTheme::background().current());
    EXPECT_TRUE(table().selectionModel()->selectedIndexes().isEmpty()) << "Qt's own selection stays off";

    clickCell(2, M::Serial, Qt::ControlModifier);
    EXPECT_FALSE(cell(2, M::Check, M::SelectedRole).toBool());
    EXPECT_EQ(cell(2, M::Check, Qt::AccessibleTextRole).toString(), u"Not selected"_s);

    clickCell(4, M::Check);
    EXPECT_TRUE(cell(4, M::Check, M::SelectedRole).toBool());
    EXPECT_EQ(screen().lastClickedUnitID(), screen().filteredAndSortedUnits()[2]->persistentModelID());

    QHeaderView* header = table().horizontalHeader();
    const QPoint headerBox(header->sectionViewportPosition(M::Check) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, headerBox);
    EXPECT_TRUE(screen().allUnitsSelected());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, headerBox);
    EXPECT_TRUE(screen().selectedUnits().isEmpty());
}

TEST_F(ProductionViewTest, TickingTwoUnitsInARowMarksThoseTwo)
{
    auto* item = fixture.item(u"Widget"_s, u"WG"_s);
    for (const QString& serial : {u"A"_s, u"B"_s, u"C"_s})
        fixture.unit(item, serial);
    open();
    chooseItem(1);
    using M = UnitTableModel;
    // Where the pointer goes, in the window, as the user aims before the first tick.
    const auto aimAt = [this](int row) {
        return table().viewport()->mapTo(view.get(), table().cellRect(row, M::Check).center());
    };
    const QPoint first = aimAt(0);
    const QPoint second = aimAt(1);
    const auto tick = [this](QPoint inWindow) {
        QWidget* target = view->childAt(inWindow);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(view.get(), inWindow));
    };
    tick(first);
    tick(second);
    QStringList marked;
    for (const QBSerializedUnit* unit : screen().filteredAndSortedUnits()) {
        if (screen().isSelected(unit))
            marked.append(unit->serialNumber());
    }
    EXPECT_EQ(marked, (QStringList{u"A"_s, u"B"_s}));
    EXPECT_TRUE(view->unitsPane()->findChild<QWidget*>(u"multiSelectionBar"_s)->isVisible());
}

TEST_F(ProductionViewTest, ImportFromSheetsFollowsTheGoogleConnection)
{
    ASSERT_FALSE(IntegrationService::shared().googleConnected());
    open();
    view->tabBar()->setCurrentIndex(2);
    QPushButton* import = view->itemBar()->importButton();
    EXPECT_EQ(import->text(), u"Import from Sheets"_s);
    EXPECT_FALSE(import->isEnabled());
    EXPECT_EQ(import->toolTip(), u"Connect Google Sheets first"_s);

    IntegrationService::shared().setGoogleConnected(true);
    EXPECT_TRUE(import->isEnabled());
    EXPECT_EQ(import->toolTip(), u"Import serialized units from Google Sheets"_s);
    import->click();
    EXPECT_TRUE(toasts.currentToast().has_value() && toasts.currentToast()->style == ToastStyle::Error);
    IntegrationService::shared().setGoogleConnected(false);
}

TEST_F(ProductionViewTest, PrintQueueAndFieldsOpenAsSheetsThatDoneCloses)
{
    open();
    view->tabBar()->setCurrentIndex(2);
    view->itemBar()->printQueueButton()->click();
    auto* queue = qobject_cast<PrintQueueSheet*>(view->presentedSheet());
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->windowTitle(), u"Print Queue"_s);
    EXPECT_GE(queue->minimumWidth(), 600);
    EXPECT_GE(queue->minimumHeight(), 400);
    EXPECT_EQ(queue->doneButton()->text(), u"Done"_s);
    queue->doneButton()->click();
    EXPECT_TRUE(GuiTestSupport::waitUntil([&] { return view->presentedSheet() == nullptr; }));
    EXPECT_FALSE(screen().isShowing(ProductionScreenModel::Sheet::PrintQueue));

    view->itemBar()->fieldsButton()->click();
    auto* fields = qobject_cast<ProductionFieldsManager*>(view->presentedSheet());
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->windowTitle(), u"Production Fields"_s);
    EXPECT_GE(fields->minimumWidth(), 400);
    EXPECT_GE(fields->minimumHeight(), 350);
    fields->doneButton()->click();
    EXPECT_TRUE(GuiTestSupport::waitUntil([&] { return view->presentedSheet() == nullptr; }));
    EXPECT_FALSE(screen().isShowing(ProductionScreenModel::Sheet::FieldsManager));
}
