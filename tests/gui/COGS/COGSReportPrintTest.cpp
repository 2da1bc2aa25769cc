#include "Models/QBBusinessSettings.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Decimal.h"
#include "Platform/FixedClock.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Printing/PrintService.h"
#include "Views/COGS/COGSLedgerRows.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/COGS/COGSReportPrint.h"
#include "Views/COGS/COGSReportView.h"
#include "Views/Shared/ToastManager.h"

#include "DefaultLocale.h"
#include "RecordingOpener.h"
#include "TempStore.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kPrintNow(QDate(2025, 3, 31), QTime(12, 0), Qt::UTC);

class COGSReportPrintTest : public ::testing::Test {
protected:
    DefaultLocale locale{u"en_US"_s};
    FixedClock clock{kPrintNow};
    TempStore store;
    ToastManager toasts;
    QTemporaryDir dir;
    RecordingOpener opener;
    ScopedPrinting printing{dir.path(), opener};

    QString pagePath() const
    {
        return dir.path() + u"/quenbridge-"_s + QString::number(geteuid()) + u"/COGS_Report.html"_s;
    }
    QString page() const
    {
        QFile file(pagePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Twelve movements of three items, the newest four at one instant; each
    // total names its movement.
    void twelveMovements()
    {
        QBInventoryItem* items[] = {item(u"Amp"_s), item(u"Bass"_s), item(u"Cab"_s)};
        for (int i = 1; i <= 12; ++i) {
            const auto type = i % 3 == 0 ? InventoryTransactionType::Purchase : InventoryTransactionType::Sale;
            auto* made = store.context().create<QBInventoryTransaction>(type, 1, Decimal(i), items[i % 3]);
            made->setTransactionDate(kPrintNow.addSecs(i <= 8 ? -3600 * i : -60));
        }
        ASSERT_TRUE(store.context().save().ok());
    }
    QBInventoryItem* item(const QString& name)
    {
        return store.context().create<QBInventoryItem>(name, name, 0, Decimal(1), 0, 0);
    }
    static bool run(COGSReportPrint& job)
    {
        QSignalSpy finished(&job, &COGSReportPrint::finished);
        job.start();
        EXPECT_TRUE(finished.wait(10000));
        return !finished.isEmpty() && finished.first().first().toBool();
    }
    // The totals of the printed ledger's rows, top to bottom.
    static QStringList ledgerTotals(const QString& page)
    {
        static const QRegularExpression row(u"<tr><td>[^<]*</td><td>[^<]*</td><td>[^<]*</td>"
                                            u"<td class='text-right mono'>[^<]*</td><td class='text-right mono'>[^<]*"
                                            u"</td><td class='text-right mono'>([^<]*)</td></tr>"_s);
        QStringList totals;
        const QString ledger = page.mid(page.indexOf(u"<h2>Transactions</h2>"_s));
        for (const QRegularExpressionMatch& match : row.globalMatch(ledger))
            totals.append(match.captured(1));
        return totals;
    }
};

TEST_F(COGSReportPrintTest, AShortLedgerPrintsTheSamePageAsTheRecordsWould)
{
    twelveMovements();
    COGSReportModel report(store.context(), toasts);
    COGSReportPrint job(store.context(), report, toasts);
    job.setPageLimit(3);
    EXPECT_TRUE(run(job));
    ASSERT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(pagePath())});
    EXPECT_EQ(page(), PrintService::cogsReportHTML(report.totalRevenue(), report.totalCOGS(), report.grossProfit(),
                                                   report.grossMargin(), report.filteredTransactions(),
                                                   report.currencyCode(), report.startDate(), report.endDate()));
    EXPECT_TRUE(page().contains(u"<div class='subtitle'>From "_s + LocaleFormatter::shared().abbreviatedDate(report.startDate())
                                + u" to "_s + LocaleFormatter::shared().abbreviatedDate(report.endDate())));
    EXPECT_EQ(ledgerTotals(page()).size(), 12);
    EXPECT_FALSE(page().contains(u"Ledger: the first"_s));
    EXPECT_TRUE(job.ledger().empty()) << "the rows go once the page is handed over";
    EXPECT_FALSE(toasts.currentToast()) << "an opened page needs no word";
}

TEST_F(COGSReportPrintTest, ALongLedgerPrintsItsNewestRowsAndTheWholeBreakdownAndTypes)
{
    twelveMovements();
    COGSReportModel report(store.context(), toasts);
    report.sortBreakdownBy(BreakdownSortColumn::Revenue);
    COGSReportPrint job(store.context(), report, toasts);
    job.setLedgerLimit(6);
    job.setPageLimit(2);
    EXPECT_TRUE(run(job));
    const QString printed = page();
    EXPECT_TRUE(printed.contains(u"<p class='subtitle'>Ledger: the first 6 of 12 transactions</p>"_s));

    // Newest first and equal dates in store order, as the screen's ledger
    // lists them, although the four newest lie on one instant and the
    // pages hold two rows each.
    COGSLedgerRows screen(store.context());
    ASSERT_TRUE(screen.load(report.startDate(), report.endDate()));
    QStringList expected;
    for (int row = 0; row < 6; ++row)
        expected.append(report.money(screen.transactionAt(row)->totalCost()));
    EXPECT_EQ(ledgerTotals(printed), expected);

    // Every movement counts in the breakdown, in the screen's order (by
    // revenue, ascending), and in the type table.
    EXPECT_TRUE(printed.contains(
        u"<h2>Breakdown (By Item)</h2><table><thead><tr><th>Name</th><th class='text-right'>Cost</th>"
        u"<th class='text-right'>Revenue</th><th class='text-right'>Profit</th></tr></thead><tbody>"
        u"<tr><td>Amp</td><td class='text-right mono'>$30.00</td><td class='text-right mono'>$0.00</td>"
        u"<td class='text-right mono'>-$30.00</td></tr>"
        u"<tr><td>Bass</td><td class='text-right mono'>$0.00</td><td class='text-right mono'>$22.00</td>"
        u"<td class='text-right mono'>$22.00</td></tr>"
        u"<tr><td>Cab</td><td class='text-right mono'>$0.00</td><td class='text-right mono'>$26.00</td>"
        u"<td class='text-right mono'>$26.00</td></tr></tbody></table>"_s))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains(
        u"<h2>By Type</h2><table><thead><tr><th>Type</th><th class='text-right'>Count</th>"
        u"<th class='text-right'>Total</th></tr></thead><tbody>"
        u"<tr><td>Purchase</td><td class='text-right mono'>4</td><td class='text-right mono'>$30.00</td></tr>"
        u"<tr><td>Sale</td><td class='text-right mono'>8</td><td class='text-right mono'>$48.00</td></tr>"
        u"</tbody></table>"_s));
}

TEST_F(COGSReportPrintTest, ACancelledPrintHandsOverNothing)
{
    twelveMovements();
    COGSReportModel report(store.context(), toasts);
    COGSReportPrint job(store.context(), report, toasts);
    job.setPageLimit(1);
    QSignalSpy finished(&job, &COGSReportPrint::finished);
    job.start();
    job.cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(job.isRunning());
    QTest::qWait(50);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(pagePath()));
    EXPECT_FALSE(toasts.currentToast());
}

TEST_F(COGSReportPrintTest, APageThatCannotBeWrittenGoesToTheClipboard)
{
    twelveMovements();
    ASSERT_TRUE(QDir().mkpath(pagePath()));
    COGSReportModel report(store.context(), toasts);
    COGSReportPrint job(store.context(), report, toasts);
    EXPECT_FALSE(run(job));
    const ToastMessage toast = toasts.currentToast().value_or(ToastMessage{});
    EXPECT_TRUE(toast.message.startsWith(u"Could not save the report: "_s)) << toast.message.toStdString();
    EXPECT_TRUE(toast.message.endsWith(u"Report copied to the clipboard."_s)) << toast.message.toStdString();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(clipboard && clipboard->hasHtml());
    EXPECT_EQ(ledgerTotals(clipboard->html()).size(), 12);
}

TEST_F(COGSReportPrintTest, PrintingAnEmptyPeriodHandsOverZeroFiguresInTheReportsCurrency)
{
    store.context().create<QBBusinessSettings>()->setCurrencyCode(u"EUR"_s);
    ASSERT_TRUE(store.context().save().ok());
    COGSReportView view(store.context(), toasts);
    view.printButton()->click();
    QTRY_COMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(pagePath())});
    EXPECT_FALSE(view.model().printing()) << "the job goes once done";
    const QString printed = page();
    EXPECT_EQ(printed.count(u"€0.00"_s), 3);
    EXPECT_TRUE(printed.contains(u"0.0%"_s));
    EXPECT_FALSE(printed.contains(u"<tr><td>"_s)) << "no transaction rows";
}

}
