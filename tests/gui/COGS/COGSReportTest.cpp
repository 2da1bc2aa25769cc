#include "Models/QBBusinessSettings.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Decimal.h"
#include "Platform/FixedClock.h"
#include "Platform/LocalTime.h"
#include "Services/TranslationManager.h"
#include "Theme/AppTheme.h"
#include "Views/COGS/COGSChartCard.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/COGS/COGSReportView.h"
#include "Views/COGS/COGSSummaryCard.h"
#include "Views/COGS/RecordTransactionModel.h"
#include "Views/Shared/ToastManager.h"

#include "DefaultLocale.h"
#include "ScopedTimeZone.h"
#include "TempStore.h"

#include <QDateEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

Decimal cogsAmount(const char* text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

QDateTime berlin(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

class COGSReportTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
    DefaultLocale locale{u"en_US"_s};
    FixedClock clock{berlin(2025, 3, 31, 12)};
    TempStore store;
    ToastManager toasts;

    QBInventoryItem* item(const QString& name)
    {
        return store.context().create<QBInventoryItem>(name, name, 0, Decimal(1), 0, 0);
    }
    QBInventoryTransaction* movement(InventoryTransactionType type, const char* total, const QDateTime& when,
                                     QBInventoryItem* of = nullptr)
    {
        auto* made = store.context().create<QBInventoryTransaction>(type, 1, cogsAmount(total), of);
        made->setTransactionDate(when);
        return made;
    }
    void save() { ASSERT_TRUE(store.context().save().ok()); }
};

TEST(COGSFiguresTest, MarginIsWorkedOutInDecimalsAndWrittenAsTheLanguageWritesPercentages)
{
    const struct {
        const char* revenue;
        const char* cogs;
        const char* english;
        const char* german;
    } cases[] = {{"200", "50", "75.0%", "75,0\u00A0%"},
                 {"100", "150", "-50.0%", "-50,0\u00A0%"},
                 {"0", "80", "0.0%", "0,0\u00A0%"},
                 {"3", "2", "33.3%", "33,3\u00A0%"}};
    for (const auto& c : cases) {
        const double margin = COGSFigures::grossMargin(cogsAmount(c.revenue), cogsAmount(c.cogs));
        {
            const DefaultLocale english(u"en_US"_s);
            EXPECT_EQ(COGSFigures::marginText(margin), QString::fromUtf8(c.english)) << c.revenue << "/" << c.cogs;
        }
        const DefaultLocale german(u"de_DE"_s);
        EXPECT_EQ(COGSFigures::marginText(margin), QString::fromUtf8(c.german)) << c.revenue << "/" << c.cogs;
    }
}

TEST_F(COGSReportTest, OnlyLiveSalesAndCostsOfThePeriodCount)
{
    COGSReportModel model(store.context(), toasts);
    const QDateTime start = model.startDate();
    const QDateTime end = model.endDate();
    EXPECT_EQ(start, berlin(2025, 2, 28, 12)) << "a calendar month back, at the same time of day";

    movement(InventoryTransactionType::Sale, "200", start);
    movement(InventoryTransactionType::Purchase, "30", end);
    movement(InventoryTransactionType::WorkOrderUsage, "20", end.addSecs(-60));
    movement(InventoryTransactionType::Sale, "1000", end.addSecs(1));
    movement(InventoryTransactionType::Purchase, "1000", start.addSecs(-1));
    movement(InventoryTransactionType::Adjustment, "500", end);
    movement(InventoryTransactionType::Sale, "700", end)->setTransactionTypeRaw(u"Sale"_s);
    movement(InventoryTransactionType::Sale, "900", end)->markDeleted();
    QBInventoryTransaction* removedHere = movement(InventoryTransactionType::Purchase, "400", end);
    save();
    store.context().remove(removedHere);

    QTRY_COMPARE(model.totalCOGS(), Decimal(50));
    EXPECT_EQ(model.totalRevenue(), Decimal(200));
    EXPECT_EQ(COGSFigures::marginText(model.grossMargin()), u"75.0%"_s);
    EXPECT_EQ(model.filteredTransactions().size(), 5) << "both bounds inclusive, deleted and removed left out";
    EXPECT_EQ(model.figures().types[size_t(InventoryTransactionType::Adjustment)].count, 2)
        << "an unknown stored type is an adjustment";
}

TEST_F(COGSReportTest, TypeGroupingGivesBothPartsOfEveryTypePresent)
{
    COGSReportModel model(store.context(), toasts);
    movement(InventoryTransactionType::Sale, "200", model.endDate());
    movement(InventoryTransactionType::Purchase, "30.5", model.endDate());
    save();
    model.setGroupBy(GroupByOption::Type);
    QList<std::tuple<QString, QString, double>> entries;
    for (const COGSChartEntry& entry : model.chartData())
        entries.append({entry.label, entry.category, entry.value});
    const QList<std::tuple<QString, QString, double>> expected = {
        {u"Purchase"_s, u"Cost"_s, 30.5}, {u"Purchase"_s, u"Revenue"_s, 0},
        {u"Sale"_s, u"Cost"_s, 0}, {u"Sale"_s, u"Revenue"_s, 200}};
    EXPECT_EQ(entries, expected);
}

TEST_F(COGSReportTest, MoneyIsInTheBusinessCurrency)
{
    COGSReportModel model(store.context(), toasts);
    EXPECT_EQ(model.currencyCode(), u"USD"_s) << "without a business profile";
    auto* business = store.context().create<QBBusinessSettings>();
    business->setCurrencyCode(u"EUR"_s);
    save();
    QTRY_COMPARE(model.currencyCode(), u"EUR"_s);
    EXPECT_EQ(model.money(cogsAmount("1234.5")), u"€1,234.50"_s);
    business->setCurrencyCode(QString());
    QTRY_VERIFY(model.currencyCode().isEmpty());
    EXPECT_EQ(model.money(cogsAmount("5")), u"¤5.00"_s) << "no currency to write: never as dollars";
}

TEST_F(COGSReportTest, QuickRangesMoveBackOnTheLocalCalendar)
{
    COGSReportModel model(store.context(), toasts);
    model.applyQuickRange(COGSPeriod::QuickRange::Week);
    EXPECT_EQ(model.startDate(), berlin(2025, 3, 24, 12)) << "across the change to summer time";
    EXPECT_EQ(model.endDate(), berlin(2025, 3, 31, 23, 59).addMSecs(59'999)) << "the end of today";

    // "To" is the whole day the picker shows.
    movement(InventoryTransactionType::Sale, "3", berlin(2025, 3, 27, 23, 30));
    save();
    model.setEndDay(QDate(2025, 3, 27));
    EXPECT_EQ(model.totalRevenue(), Decimal(3));

    clock.advance(berlin(2024, 2, 29, 12).toMSecsSinceEpoch() - Clock::now().toMSecsSinceEpoch());
    model.applyQuickRange(COGSPeriod::QuickRange::Year);
    EXPECT_EQ(model.startDate(), berlin(2023, 2, 28, 12));

    const QDateTime now = Clock::now();
    movement(InventoryTransactionType::Sale, "1", now.addYears(-11));
    movement(InventoryTransactionType::Sale, "2", now.addYears(-10).addDays(1));
    save();
    model.applyQuickRange(COGSPeriod::QuickRange::All);
    EXPECT_EQ(model.totalRevenue(), Decimal(2)) << "ten years back, not eleven";
}

TEST_F(COGSReportTest, ATimeOfDayTheChangeToSummerTimeSkipsMovesPastTheGap)
{
    // 03:30 summer time, the instant after the skipped 02:30.
    const QDateTime afterGap(QDate(2025, 3, 30), QTime(1, 30), Qt::UTC);
    ASSERT_EQ(LocalTime::instant(QDate(2025, 3, 30), QTime(2, 30)), afterGap);
    COGSReportModel model(store.context(), toasts);

    // Seven days before 02:30 on 6 April is the skipped 02:30 of 30 March.
    clock.advance(berlin(2025, 4, 6, 2, 30).toMSecsSinceEpoch() - Clock::now().toMSecsSinceEpoch());
    model.applyQuickRange(COGSPeriod::QuickRange::Week);
    EXPECT_EQ(model.startDate(), afterGap);
    EXPECT_EQ(model.endDate(), COGSPeriod::endOfDay(QDate(2025, 4, 6)));

    // The clock set to 02:30 on the day itself: "7D" ends with that day and
    // starts seven calendar days before, at the time of day after the gap.
    clock.advance(afterGap.toMSecsSinceEpoch() - Clock::now().toMSecsSinceEpoch());
    model.applyQuickRange(COGSPeriod::QuickRange::Week);
    EXPECT_EQ(model.endDate(), COGSPeriod::endOfDay(QDate(2025, 3, 30)));
    EXPECT_EQ(model.startDate(), berlin(2025, 3, 23, 3, 30));

    // A day picked in "From", or for a recorded movement, is never ignored.
    model.setStartDate(berlin(2025, 3, 20, 2, 30));
    model.setStartDay(QDate(2025, 3, 30));
    EXPECT_EQ(model.startDate(), afterGap);
    clock.advance(berlin(2025, 3, 20, 2, 30).toMSecsSinceEpoch() - Clock::now().toMSecsSinceEpoch());
    RecordTransactionModel sheet(store.context(), toasts);
    sheet.setTransactionDay(QDate(2025, 3, 30));
    EXPECT_EQ(sheet.transactionDate(), afterGap);
}

TEST_F(COGSReportTest, DayGroupsCostWhatTheirMovementsCostWhateverThePeriodsLength)
{
    COGSReportModel model(store.context(), toasts);
    movement(InventoryTransactionType::Sale, "1", berlin(1760, 5, 1, 9));
    movement(InventoryTransactionType::Sale, "2", berlin(2025, 3, 30, 0, 30));
    movement(InventoryTransactionType::Purchase, "4", berlin(2025, 3, 30, 23, 30));
    movement(InventoryTransactionType::Sale, "8", berlin(9999, 12, 31, 23, 0));
    save();
    model.setGroupBy(GroupByOption::Day);
    model.setStartDate(QDateTime(QDate(1752, 9, 14), QTime(0, 0), Qt::UTC));
    model.setEndDate(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    QStringList keys;
    for (const COGSFigures::Group& group : model.figures().groups)
        keys.append(group.key);
    EXPECT_EQ(keys, (QStringList{u"1760-05-01"_s, u"2025-03-30"_s, u"9999-12-31"_s}))
        << "a day of 23 hours holds both its movements";
    EXPECT_EQ(model.figures().groups[1].cost, Decimal(4));
    EXPECT_EQ(model.figures().groups[1].revenue, Decimal(2));
}

TEST_F(COGSReportTest, DaysAndMonthsAreLocalCalendarKeys)
{
    COGSReportModel model(store.context(), toasts);
    movement(InventoryTransactionType::Sale, "1", berlin(2025, 3, 1, 0, 30));
    movement(InventoryTransactionType::Purchase, "2", berlin(2025, 3, 1, 23, 30));
    movement(InventoryTransactionType::Sale, "4", berlin(2025, 2, 28, 23, 59));
    save();
    model.setStartDate(berlin(2025, 2, 1, 0));
    model.setGroupBy(GroupByOption::Day);
    QStringList keys;
    for (const COGSFigures::Group& group : model.figures().groups)
        keys.append(group.key);
    EXPECT_EQ(keys, (QStringList{u"2025-02-28"_s, u"2025-03-01"_s}));
    EXPECT_EQ(model.figures().groups.last().cost, Decimal(2));
    EXPECT_EQ(model.figures().groups.last().revenue, Decimal(1));

    model.setGroupBy(GroupByOption::Month);
    keys.clear();
    for (const COGSFigures::Group& group : model.figures().groups)
        keys.append(group.key);
    EXPECT_EQ(keys, (QStringList{u"2025-02"_s, u"2025-03"_s}));
}

TEST_F(COGSReportTest, ItemKeysSortByCodePointAndFollowChangesElsewhere)
{
    COGSReportModel model(store.context(), toasts);
    movement(InventoryTransactionType::Sale, "1", model.endDate(), item(u"alpha"_s));
    movement(InventoryTransactionType::Sale, "2", model.endDate(), item(u"Zeta"_s));
    movement(InventoryTransactionType::Sale, "4", model.endDate());
    movement(InventoryTransactionType::Sale, "8", model.endDate(), item(u"Unknown"_s));
    auto* gone = item(u"Gone"_s);
    movement(InventoryTransactionType::Purchase, "16", model.endDate(), gone);
    gone->markDeleted();
    save();
    QTRY_COMPARE(model.figures().groups.size(), 4);
    QStringList keys;
    for (const COGSFigures::Group& group : model.figures().groups)
        keys.append(group.key);
    EXPECT_EQ(keys, (QStringList{u"Gone"_s, u"Unknown"_s, u"Zeta"_s, u"alpha"_s}));
    EXPECT_EQ(model.figures().groups[1].revenue, Decimal(12)) << "no item and an item named Unknown share a group";

    ModelContext elsewhere(store.container());
    auto* sale = elsewhere.create<QBInventoryTransaction>(InventoryTransactionType::Sale, 1, Decimal(100), nullptr);
    sale->setTransactionDate(model.endDate());
    ASSERT_TRUE(elsewhere.save().ok());
    QTRY_COMPARE(model.totalRevenue(), Decimal(115));
}

TEST_F(COGSReportTest, ItemsOfOneNameShareAGroupAndDecomposedNamesSortComposed)
{
    COGSReportModel model(store.context(), toasts);
    movement(InventoryTransactionType::Sale, "1", model.endDate(), item(u"Bolt"_s));
    movement(InventoryTransactionType::Sale, "2", model.endDate(), item(u"Bolt"_s));
    movement(InventoryTransactionType::Sale, "4", model.endDate(), item(u"e\u0301clair"_s));
    movement(InventoryTransactionType::Sale, "8", model.endDate(), item(u"fig"_s));
    save();
    model.setGroupBy(GroupByOption::Item);
    QTRY_COMPARE(model.figures().groups.size(), 3);
    QStringList keys;
    for (const COGSFigures::Group& group : model.figures().groups)
        keys.append(group.key);
    EXPECT_EQ(keys, (QStringList{u"Bolt"_s, u"fig"_s, u"e\u0301clair"_s})) << "é composed sorts after f";
    EXPECT_EQ(model.figures().groups[0].revenue, Decimal(3));
}

TEST_F(COGSReportTest, NamesEqualButForTheirCompositionFormOneGroup)
{
    COGSReportModel model(store.context(), toasts);
    movement(InventoryTransactionType::Sale, "1", model.endDate(), item(u"\u00D6l-Filter"_s));
    movement(InventoryTransactionType::Sale, "2", model.endDate(), item(u"O\u0308l-Filter"_s));
    movement(InventoryTransactionType::Purchase, "4", model.endDate(), item(u"Ol-Filter"_s));
    save();
    QTRY_COMPARE(model.figures().groups.size(), 2);
    EXPECT_EQ(model.figures().groups[0].key, u"Ol-Filter"_s);
    const COGSFigures::Group& oil = model.figures().groups[1];
    EXPECT_EQ(oil.key.normalized(QString::NormalizationForm_C), u"\u00D6l-Filter"_s);
    EXPECT_EQ(oil.revenue, Decimal(3));
    EXPECT_EQ(model.chartData().size(), 4);
}

QString cardValue(const COGSReportView& view, int card)
{
    return view.summaryCards().at(card)->value();
}

TEST_F(COGSReportTest, TheScreenShowsZeroFiguresAndNoChartForAnEmptyPeriod)
{
    COGSReportView view(store.context(), toasts);
    view.resize(1200, 800);
    view.show();
    EXPECT_EQ(cardValue(view, 0), u"$0.00"_s);
    EXPECT_EQ(cardValue(view, 1), u"$0.00"_s);
    EXPECT_EQ(cardValue(view, 2), u"$0.00"_s);
    EXPECT_EQ(cardValue(view, 3), u"0.0%"_s);
    EXPECT_EQ(view.summaryCards().at(2)->color(), AppTheme::success()) << "a gross profit of 0";
    EXPECT_FALSE(view.chartCard()->isVisible());

    movement(InventoryTransactionType::Sale, "80", view.model().endDate(), item(u"Lamp"_s));
    movement(InventoryTransactionType::Purchase, "100.25", view.model().endDate(), item(u"Cord"_s));
    save();
    QTRY_VERIFY(view.chartCard()->isVisible());
    EXPECT_EQ(cardValue(view, 2), u"-$20.25"_s);
    EXPECT_EQ(view.summaryCards().at(2)->color(), AppTheme::danger());
    EXPECT_EQ(view.chartCard()->shownLabels(), (QStringList{u"Cord"_s, u"Lamp"_s}));
    EXPECT_EQ(view.chartCard()->shownCosts(), (QList<double>{100.25, 0}));
    EXPECT_EQ(view.chartCard()->shownRevenues(), (QList<double>{0, 80}));

    view.model().setGroupBy(GroupByOption::Type);
    EXPECT_EQ(view.chartCard()->shownLabels(), (QStringList{u"Purchase"_s, u"Sale"_s}));
}

TEST_F(COGSReportTest, PickingADayEndsThePeriodWithThatDayAndKeepsTheStartsTimeOfDay)
{
    COGSReportView view(store.context(), toasts);
    view.toPicker()->setDate(QDate(2025, 4, 2));
    EXPECT_EQ(view.model().endDate(), COGSPeriod::endOfDay(QDate(2025, 4, 2)));
    view.fromPicker()->setDate(QDate(2025, 1, 15));
    EXPECT_EQ(view.model().startDate(), berlin(2025, 1, 15, 12));
    view.quickRangeButtons().at(0)->click();
    EXPECT_EQ(view.toPicker()->date(), QDate(2025, 3, 31));
    EXPECT_EQ(view.fromPicker()->date(), QDate(2025, 3, 24));
}

TEST_F(COGSReportTest, MonthLabelsThatDoNotFitSideBySideAreTiltedOrStoodUpright)
{
    for (int month = 0; month < 36; ++month)
        movement(InventoryTransactionType::Sale, "1", berlin(2022, 4, 15, 12).addMonths(month));
    save();
    COGSReportView view(store.context(), toasts);
    view.resize(700, 800);
    view.show();
    view.model().applyQuickRange(COGSPeriod::QuickRange::Year);
    view.model().setGroupBy(GroupByOption::Month);
    ASSERT_EQ(view.chartCard()->shownLabels().size(), 12);
    QTRY_VERIFY(view.chartCard()->labelsAngle() != 0);

    view.model().applyQuickRange(COGSPeriod::QuickRange::All);
    ASSERT_EQ(view.chartCard()->shownLabels().size(), 36);
    QTRY_COMPARE(view.chartCard()->labelsAngle(), COGSChartCard::kUprightLabelsAngle);

    view.model().setGroupBy(GroupByOption::Type);
    ASSERT_EQ(view.chartCard()->shownLabels(), QStringList{u"Sale"_s});
    QTRY_COMPARE(view.chartCard()->labelsAngle(), 0);
}

TEST_F(COGSReportTest, QuickRangesSpeakTheInterfaceLanguage)
{
    TranslationManager translations;
    AppLanguages::setting().setValue(u"de"_s);
    translations.install();
    {
        COGSReportView view(store.context(), toasts);
        QStringList titles;
        for (const QPushButton* button : view.quickRangeButtons())
            titles.append(button->text());
        EXPECT_EQ(titles.constLast(), u"Alle"_s);
        EXPECT_EQ(titles.size(), 5);
    }
    AppLanguages::setting().remove();
    translations.install();
}

TEST_F(COGSReportTest, MoreKeysThanColumnsScrollAWindowOfThem)
{
    const int keys = COGSChartCard::kMaxColumns + 1;
    for (int i = 0; i < keys; ++i)
        movement(InventoryTransactionType::Sale, "1", Clock::now(), item(u"Item %1"_s.arg(i, 4, 10, QChar(u'0'))));
    save();
    COGSReportView view(store.context(), toasts);
    const COGSChartCard* chart = view.chartCard();
    EXPECT_FALSE(chart->scrollBar()->isHidden());
    EXPECT_EQ(chart->shownLabels().size(), COGSChartCard::kMaxColumns);
    EXPECT_EQ(chart->shownLabels().first(), u"Item 0000"_s);
    chart->scrollBar()->setValue(chart->scrollBar()->maximum());
    EXPECT_EQ(chart->shownLabels().size(), COGSChartCard::kMaxColumns);
    EXPECT_EQ(chart->shownLabels().last(), u"Item 1000"_s);
}

}
