#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Decimal.h"
#include "Platform/FixedClock.h"
#include "Theme/AppTheme.h"
#include "Theme/ApplicationTheme.h"
#include "Views/COGS/COGSBreakdownCard.h"
#include "Views/COGS/COGSBreakdownRows.h"
#include "Views/COGS/COGSCardTable.h"
#include "Views/COGS/COGSLedgerCard.h"
#include "Views/COGS/COGSLedgerRows.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/COGS/COGSReportView.h"
#include "Views/Shared/ToastManager.h"

#include "DefaultLocale.h"
#include "TempStore.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QDateTime breakdownNoon(int month, int day)
{
    return QDateTime(QDate(2025, month, day), QTime(12, 0), Qt::LocalTime);
}

class COGSBreakdownLedgerTest : public ::testing::Test {
protected:
    DefaultLocale locale{u"en_US"_s};
    FixedClock clock{breakdownNoon(3, 31)};
    TempStore store;
    ToastManager toasts;

    QBInventoryItem* item(const QString& name)
    {
        return store.context().create<QBInventoryItem>(name, name, 0, Decimal(1), 0, 0);
    }
    QBInventoryTransaction* movement(InventoryTransactionType type, qint64 quantity, qint64 unitCost,
                                     const QDateTime& when, QBInventoryItem* of = nullptr)
    {
        auto* made = store.context().create<QBInventoryTransaction>(type, quantity, Decimal(unitCost), of);
        made->setTransactionDate(when);
        return made;
    }
    void save() { ASSERT_TRUE(store.context().save().ok()); }

    static QStringList labels(const COGSBreakdownRows& rows)
    {
        QStringList shown;
        for (int row = 0; row < rows.rowCount(); ++row)
            shown.append(rows.data(rows.index(row, 0)).toString());
        return shown;
    }
};

TEST_F(COGSBreakdownLedgerTest, HeaderClicksSortTheEntriesAndShowTheirColumn)
{
    movement(InventoryTransactionType::Purchase, 1, 30, breakdownNoon(3, 20), item(u"Item 10"_s));
    movement(InventoryTransactionType::Purchase, 1, 10, breakdownNoon(3, 20), item(u"item 2"_s));
    movement(InventoryTransactionType::Purchase, 1, 20, breakdownNoon(3, 20), item(u"Bolt"_s));
    save();
    COGSReportView view(store.context(), toasts);
    COGSBreakdownCard& card = *view.breakdownCard();
    const COGSBreakdownRows& rows = card.rows();

    const auto look = [&](int header) {
        return COGSBreakdownCard::headerLook(BreakdownSortColumn(header), view.model().breakdownSortColumn(),
                                             view.model().breakdownSortAscending());
    };
    EXPECT_EQ(labels(rows), (QStringList{u"Bolt"_s, u"item 2"_s, u"Item 10"_s}));
    EXPECT_EQ(look(0).color, AppTheme::accent());
    EXPECT_EQ(look(0).symbol, u"chevron.up"_s);
    for (int header = 1; header < 4; ++header) {
        EXPECT_EQ(look(header).color, AppTheme::textTertiary().current());
        EXPECT_TRUE(look(header).symbol.isEmpty());
    }
    EXPECT_FALSE(card.sortHeaders().at(0)->icon().isNull());
    EXPECT_TRUE(card.sortHeaders().at(1)->icon().isNull());

    const struct {
        int header;
        QStringList order;
        const char* symbol;
    } clicks[] = {
        {1, {u"item 2"_s, u"Bolt"_s, u"Item 10"_s}, "chevron.up"},
        {1, {u"Item 10"_s, u"Bolt"_s, u"item 2"_s}, "chevron.down"},
        {0, {u"Bolt"_s, u"item 2"_s, u"Item 10"_s}, "chevron.up"},
        {0, {u"Item 10"_s, u"item 2"_s, u"Bolt"_s}, "chevron.down"},
    };
    for (const auto& click : clicks) {
        card.sortHeaders().at(click.header)->click();
        EXPECT_EQ(labels(rows), click.order) << click.header;
        EXPECT_EQ(look(click.header).symbol, QString::fromLatin1(click.symbol));
        EXPECT_EQ(look(click.header).color, AppTheme::accent());
        EXPECT_FALSE(card.sortHeaders().at(click.header)->icon().isNull());
    }
}

TEST_F(COGSBreakdownLedgerTest, TheOrderOutlivesAChangeOfGrouping)
{
    movement(InventoryTransactionType::Sale, 1, 50, breakdownNoon(1, 15), item(u"Lamp"_s));
    movement(InventoryTransactionType::Sale, 1, 90, breakdownNoon(2, 15), item(u"Cord"_s));
    movement(InventoryTransactionType::Purchase, 1, 5, breakdownNoon(3, 15), item(u"Bulb"_s));
    save();
    COGSReportView view(store.context(), toasts);
    view.model().applyQuickRange(COGSPeriod::QuickRange::Year);
    COGSBreakdownCard& card = *view.breakdownCard();
    card.sortHeaders().at(3)->click();
    card.sortHeaders().at(3)->click();
    EXPECT_EQ(labels(card.rows()), (QStringList{u"Cord"_s, u"Lamp"_s, u"Bulb"_s}));

    card.groupByPicker()->setCurrentIndex(1);
    EXPECT_TRUE(card.rows().showsTypes());
    EXPECT_FALSE(card.sortHeaderRow()->isVisibleTo(&card));
    EXPECT_TRUE(card.typeHeaderRow()->isVisibleTo(&card));
    card.groupByPicker()->setCurrentIndex(3);
    EXPECT_EQ(view.model().groupBy(), GroupByOption::Month);
    EXPECT_EQ(labels(card.rows()), (QStringList{u"2025-02"_s, u"2025-01"_s, u"2025-03"_s}));
    EXPECT_EQ(card.rows().data(card.rows().index(2, 3)).toString(), u"-$5.00"_s);
    EXPECT_EQ(card.rows().data(card.rows().index(2, 3), Qt::ForegroundRole).value<QColor>(), AppTheme::danger());
}

TEST_F(COGSBreakdownLedgerTest, TypesCountAndTotalEveryMovementOfThePresentTypes)
{
    COGSReportView view(store.context(), toasts);
    COGSBreakdownCard& card = *view.breakdownCard();
    EXPECT_TRUE(card.hint()->isVisibleTo(&card));
    EXPECT_TRUE(card.sortHeaderRow()->isVisibleTo(&card)) << "an empty period still shows the table's header";
    EXPECT_EQ(card.rows().rowCount(), 0);

    auto* bolt = item(u"Bolt"_s);
    movement(InventoryTransactionType::Adjustment, 3, 2, breakdownNoon(3, 30), bolt);
    movement(InventoryTransactionType::Adjustment, -1, 2, breakdownNoon(3, 30), bolt);
    save();
    QTRY_COMPARE(card.rows().rowCount(), 1);
    for (int column = 1; column < 4; ++column)
        EXPECT_EQ(card.rows().data(card.rows().index(0, column)).toString(), u"$0.00"_s) << column;
    EXPECT_EQ(card.rows().data(card.rows().index(0, 3), Qt::ForegroundRole).value<QColor>(), AppTheme::success());

    movement(InventoryTransactionType::WorkOrderUsage, 1, 7, breakdownNoon(3, 30), bolt);
    movement(InventoryTransactionType::Sale, 2, 20, breakdownNoon(3, 30), bolt);
    movement(InventoryTransactionType::Sale, 1, 5, breakdownNoon(3, 30))->setTransactionTypeRaw(u"refund"_s);
    save();
    QTRY_COMPARE(view.model().figures().types[size_t(InventoryTransactionType::Sale)].count, 1);
    view.model().setGroupBy(GroupByOption::Type);
    QStringList shown;
    for (const BreakdownTypeRow& row : card.rows().typeRows())
        shown.append(u"%1 %2 %3"_s.arg(row.label).arg(row.count).arg(row.total.toString()));
    EXPECT_EQ(shown, (QStringList{u"Adjustment 3 13"_s, u"Sale 1 40"_s, u"Work Order Usage 1 7"_s}));
    EXPECT_EQ(card.rows().data(card.rows().index(0, 2)).toString(), u"$13.00"_s);
    EXPECT_TRUE(card.hint()->isVisibleTo(&card));
}

QStringList ledgerItems(const COGSLedgerRows& rows)
{
    QStringList names;
    for (int row = 0; row < rows.rowCount(); ++row)
        names.append(rows.data(rows.index(row), Qt::AccessibleTextRole).toString());
    return names;
}

TEST_F(COGSBreakdownLedgerTest, TheLedgerListsNewestFirstAndEqualDatesInStoreOrder)
{
    COGSReportView view(store.context(), toasts);
    COGSLedgerCard& ledger = *view.ledgerCard();
    EXPECT_TRUE(ledger.emptyLine()->isVisibleTo(&ledger));
    EXPECT_FALSE(ledger.headerRow()->isVisibleTo(&ledger));

    movement(InventoryTransactionType::Purchase, 1, 1, breakdownNoon(3, 1), item(u"First"_s));
    movement(InventoryTransactionType::Purchase, 1, 1, breakdownNoon(3, 3), item(u"Third"_s));
    movement(InventoryTransactionType::Purchase, 1, 1, breakdownNoon(3, 2), item(u"Second A"_s));
    movement(InventoryTransactionType::Purchase, 1, 1, breakdownNoon(3, 2), item(u"Second B"_s));
    save();
    QTRY_COMPARE(ledger.rows().rowCount(), 4);
    EXPECT_EQ(ledgerItems(ledger.rows()), (QStringList{u"Third"_s, u"Second A"_s, u"Second B"_s, u"First"_s}));
    EXPECT_FALSE(ledger.emptyLine()->isVisibleTo(&ledger));
    EXPECT_TRUE(ledger.headerRow()->isVisibleTo(&ledger));

    view.model().setStartDate(breakdownNoon(3, 2).addSecs(1));
    EXPECT_EQ(ledgerItems(ledger.rows()), (QStringList{u"Third"_s}));
}

TEST_F(COGSBreakdownLedgerTest, ARowShowsItsMovementAsStored)
{
    auto* bolt = item(u"Bolt"_s);
    const struct {
        InventoryTransactionType type;
        qint64 quantity;
        const char* raw;
        const char* shownType;
        const char* shownQuantity;
        QColor quantityColor;
    } cases[] = {
        {InventoryTransactionType::Sale, 3, nullptr, "Sale", "-3", AppTheme::danger()},
        {InventoryTransactionType::Purchase, 5, nullptr, "Purchase", "+5", AppTheme::success()},
        {InventoryTransactionType::Adjustment, 0, nullptr, "Adjustment", "0", AppTheme::success()},
        {InventoryTransactionType::Adjustment, -2, nullptr, "Adjustment", "-2", AppTheme::danger()},
        {InventoryTransactionType::Sale, 4, "Sale", "Adjustment", "+4", AppTheme::success()},
    };
    for (const auto& c : cases) {
        QBInventoryTransaction* made = movement(c.type, c.quantity, 2, breakdownNoon(3, 5), bolt);
        if (c.raw)
            made->setTransactionTypeRaw(QString::fromLatin1(c.raw));
        const TransactionRowView row = COGSLedgerCard::rowView(*made, u"USD"_s);
        EXPECT_EQ(row.typeText(), QString::fromLatin1(c.shownType)) << c.shownType;
        EXPECT_EQ(row.quantityText(), QString::fromLatin1(c.shownQuantity)) << c.shownQuantity;
        EXPECT_EQ(row.quantityColor(), c.quantityColor) << c.shownQuantity;
    }
    EXPECT_EQ(InventoryTransactionTypes::color(InventoryTransactionType::Adjustment), QColor(u"#6B7280"_s));

    QBInventoryTransaction* loose = movement(InventoryTransactionType::Adjustment, -2, 3, breakdownNoon(3, 5));
    const TransactionRowView row = COGSLedgerCard::rowView(*loose, u"USD"_s);
    EXPECT_EQ(row.itemText(), u"\u2014"_s);
    EXPECT_EQ(row.unitCostText(), u"$3.00"_s);
    EXPECT_EQ(row.totalCostText(), u"$6.00"_s);
    EXPECT_EQ(row.dateText(), u"Mar 5, 2025"_s);
}

// Pixels of `picture` within a small distance of `color`.
int breakdownInkOf(const QImage& picture, const QColor& color)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green())
                    + std::abs(pixel.blue() - color.blue())
                < 90)
                ++ink;
        }
    }
    return ink;
}

TEST_F(COGSBreakdownLedgerTest, TheSortedColumnsTitleIsInTheAccentColourFromTheFirstPaint)
{
    ApplicationTheme::apply(ColorScheme::Light);
    movement(InventoryTransactionType::Sale, 1, 1, breakdownNoon(3, 30), item(u"Bolt"_s));
    save();
    COGSReportView view(store.context(), toasts);
    view.resize(1200, 800);
    view.show();
    // The titles alone, left of where the chevron follows the sorted one.
    const auto titleInk = [](QToolButton* header) {
        const QImage drawn = header->grab().toImage();
        return breakdownInkOf(drawn.copy(0, 0, drawn.width() - header->iconSize().width() - 4, drawn.height()),
                              AppTheme::accent());
    };
    const QList<QToolButton*>& headers = view.breakdownCard()->sortHeaders();
    EXPECT_GT(titleInk(headers.at(0)), 0) << "\"Name\" is the sorted column";
    EXPECT_EQ(titleInk(headers.at(1)), 0);
}

TEST_F(COGSBreakdownLedgerTest, TheWheelScrollsThePageUntilTheLedgerIsInView)
{
    for (int i = 0; i < 200; ++i)
        movement(InventoryTransactionType::Sale, 1, 1, breakdownNoon(3, 10).addSecs(i), item(u"Part %1"_s.arg(i)));
    save();
    COGSReportView view(store.context(), toasts);
    view.resize(1200, 800);
    view.show();
    QScrollBar* page = view.findChild<QScrollArea*>()->verticalScrollBar();
    COGSCardTable* ledger = view.ledgerCard()->table();
    // Whether the ledger took the turn; one it leaves travels on to the page
    // when the desktop delivers it.
    const auto turnWheelDown = [&] {
        const QPoint at = ledger->viewport()->rect().center();
        QWheelEvent wheel(at, ledger->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ledger->viewport(), &wheel);
        return wheel.isAccepted();
    };
    ASSERT_EQ(page->value(), 0);
    ASSERT_GT(page->maximum(), 0);
    EXPECT_FALSE(turnWheelDown()) << "the page scrolls while the ledger is partly out of view";
    EXPECT_EQ(ledger->verticalScrollBar()->value(), 0);

    page->setValue(page->maximum());
    EXPECT_TRUE(turnWheelDown());
    EXPECT_GT(ledger->verticalScrollBar()->value(), 0) << "in view, the ledger's rows scroll";
}

TEST_F(COGSBreakdownLedgerTest, LongTablesScrollInsideTheirCards)
{
    auto* bolt = item(u"Bolt"_s);
    for (int i = 0; i < 200; ++i)
        movement(InventoryTransactionType::Sale, 1, 1, breakdownNoon(3, 10).addSecs(i), i % 2 ? bolt : item(u"Part %1"_s.arg(i)));
    save();
    COGSReportView view(store.context(), toasts);
    view.resize(1200, 800);
    view.show();
    const COGSCardTable* ledger = view.ledgerCard()->table();
    const COGSCardTable* breakdown = view.breakdownCard()->table();
    EXPECT_LE(ledger->height(), 800);
    EXPECT_GT(ledger->height(), 600);
    EXPECT_EQ(ledger->height(), ledger->heightCap());
    EXPECT_EQ(breakdown->height(), breakdown->heightCap());
    EXPECT_GT(ledger->verticalScrollBar()->maximum(), 0);
}

}
