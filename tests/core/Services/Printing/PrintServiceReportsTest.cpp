#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Decimal.h"
#include "Platform/FixedClock.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Printing/COGSReportDocument.h"
#include "Services/Printing/PrintService.h"

#include "DefaultLocale.h"
#include "TempStore.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace {

const QDateTime kReportsNow(QDate(2025, 6, 5), QTime(15, 41), Qt::LocalTime);

Decimal money(const char* text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

// The page's body: what the report handed to the frame.
QString body(const QString& page)
{
    const qsizetype start = page.indexOf(u"</div>\n") + 7;
    return page.mid(start, page.lastIndexOf(u"\n</body>") - start);
}

class PrintServiceReports : public ::testing::Test {
protected:
    DefaultLocale locale{QStringLiteral("en_US")};
    FixedClock clock{kReportsNow};
    TempStore store;

    QBInventoryItem* item(const QString& name, const QString& sku, qint64 quantity, const char* cost)
    {
        return store.context().create<QBInventoryItem>(name, sku, quantity, money(cost), 0, 0);
    }
};

TEST_F(PrintServiceReports, TheInventoryReportTotalsLineValuesNegativeOnesIncluded)
{
    auto* bolts = item(QStringLiteral("Bolts & <nuts>"), QStringLiteral("B-1"), 10, "2.50");
    bolts->setCategory(store.context().create<QBCategory>(QStringLiteral("Hardware")));
    bolts->setLocation(QStringLiteral("Shelf 'A'"));
    auto* pads = item(QStringLiteral("Pads"), QString(), -3, "4");
    const QString page = PrintService::inventoryReportHTML({bolts, pads});
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Inventory Report</title>")));
    EXPECT_EQ(body(page),
              QStringLiteral("<table><thead><tr><th>Name</th><th>SKU</th><th>Category</th><th class='text-right'>Qty</th>"
                             "<th class='text-right'>Unit Cost</th><th class='text-right'>Value</th><th>Location</th>"
                             "</tr></thead><tbody>"
                             "<tr><td>Bolts &amp; &lt;nuts&gt;</td><td class='mono'>B-1</td><td>Hardware</td>"
                             "<td class='text-right mono'>10</td><td class='text-right mono'>$2.50</td>"
                             "<td class='text-right mono'>$25.00</td><td>Shelf &#39;A&#39;</td></tr>"
                             "<tr><td>Pads</td><td class='mono'>—</td><td>—</td><td class='text-right mono'>-3</td>"
                             "<td class='text-right mono'>$4.00</td><td class='text-right mono'>-$12.00</td>"
                             "<td>—</td></tr></tbody></table><div class='divider'></div><div><strong>Total Items:"
                             "</strong> 2 &nbsp;&nbsp; <strong>Total Value:</strong> $13.00</div>"));
    EXPECT_TRUE(PrintService::inventoryReportHTML({}).contains(
        QStringLiteral("<tbody></tbody></table><div class='divider'></div><div><strong>Total Items:</strong> 0 "
                       "&nbsp;&nbsp; <strong>Total Value:</strong> $0.00</div>")));
}

TEST_F(PrintServiceReports, TheProductionReportCountsUnitsAlwaysInThePlural)
{
    auto* amp = item(QStringLiteral("Amp"), QStringLiteral("AMP"), 0, "0");
    auto* unit = store.context().create<QBSerializedUnit>(QStringLiteral("SN<1>"), amp);
    unit->setStatusRaw(QStringLiteral("in_repair"));
    unit->setNotes(QStringLiteral("hum"));
    auto* undated = store.context().create<QBSerializedUnit>(QStringLiteral("SN2"), amp);
    undated->setManufacturedDate(std::nullopt);
    unit->setManufacturedDate(kReportsNow);

    const QString one = PrintService::productionReportHTML({unit}, QStringLiteral("Amp"));
    EXPECT_TRUE(one.contains(QStringLiteral("<title>Production Report - Amp</title>")));
    EXPECT_EQ(body(one), QStringLiteral("<p>Item: <strong>Amp</strong> &mdash; 1 units</p><table><thead><tr>"
                                        "<th>Serial</th><th>Status</th><th>Mfg Date</th><th>Notes</th></tr></thead>"
                                        "<tbody><tr><td class='mono'>SN&lt;1&gt;</td><td>In Repair</td>"
                                        "<td>Jun 5, 2025</td><td>hum</td></tr></tbody></table>"));
    EXPECT_TRUE(PrintService::productionReportHTML({undated}, QStringLiteral("All"))
                    .contains(QStringLiteral("<td>Available</td><td>—</td><td>—</td>")));
}

TEST_F(PrintServiceReports, TheCogsReportShowsMarginsAsGivenAndTransactionsNewestFirstStably)
{
    auto* pads = item(QStringLiteral("Pads"), QStringLiteral("P"), 0, "4");
    auto* sale = store.context().create<QBInventoryTransaction>(InventoryTransactionType::Sale, 3, money("4"), pads);
    auto* purchase =
        store.context().create<QBInventoryTransaction>(InventoryTransactionType::Purchase, 3, money("2"), pads);
    auto* older =
        store.context().create<QBInventoryTransaction>(InventoryTransactionType::Adjustment, -1, money("1"), nullptr);
    sale->setTransactionDate(kReportsNow);
    purchase->setTransactionDate(kReportsNow);
    older->setTransactionDate(kReportsNow.addDays(-1));

    const QString page =
        PrintService::cogsReportHTML(money("100"), money("62.5"), money("37.5"), 37.5, {older, sale, purchase});
    EXPECT_TRUE(page.contains(QStringLiteral("<title>COGS Report</title>")));
    EXPECT_EQ(body(page),
              QStringLiteral("<div class='grid'><div class='grid-item'><div class='field-label'>Revenue</div>"
                             "<div class='field-value' style='color:green'>$100.00</div></div>"
                             "<div class='grid-item'><div class='field-label'>COGS</div>"
                             "<div class='field-value' style='color:red'>$62.50</div></div>"
                             "<div class='grid-item'><div class='field-label'>Gross Profit</div>"
                             "<div class='field-value'>$37.50</div></div>"
                             "<div class='grid-item'><div class='field-label'>Gross Margin</div>"
                             "<div class='field-value'>37.5%</div></div></div><h2>Transactions</h2><table><thead><tr>"
                             "<th>Date</th><th>Type</th><th>Item</th><th class='text-right'>Qty</th>"
                             "<th class='text-right'>Unit Cost</th><th class='text-right'>Total</th></tr></thead><tbody>"
                             "<tr><td>Jun 5, 2025</td><td>Sale</td><td>Pads</td><td class='text-right mono'>-3</td>"
                             "<td class='text-right mono'>$4.00</td><td class='text-right mono'>$12.00</td></tr>"
                             "<tr><td>Jun 5, 2025</td><td>Purchase</td><td>Pads</td><td class='text-right mono'>3</td>"
                             "<td class='text-right mono'>$2.00</td><td class='text-right mono'>$6.00</td></tr>"
                             "<tr><td>Jun 4, 2025</td><td>Adjustment</td><td>—</td><td class='text-right mono'>-1</td>"
                             "<td class='text-right mono'>$1.00</td><td class='text-right mono'>$1.00</td></tr>"
                             "</tbody></table>"));

    const std::pair<double, const char*> margins[] = {{37.5, "37.5%"}, {0, "0.0%"}, {-12, "-12.0%"}};
    for (const auto& [margin, shown] : margins)
        EXPECT_TRUE(PrintService::cogsReportHTML(money("0"), money("0"), money("0"), margin, {})
                        .contains(QStringLiteral("<div class='field-value'>") + QString::fromLatin1(shown)
                                  + QStringLiteral("</div></div></div><h2>")))
            << shown;

    const QString inEuros = body(PrintService::cogsReportHTML(money("1234.5"), money("2"), money("1232.5"), 99.8,
                                                              {purchase}, QStringLiteral("EUR")));
    for (const char* amount : {"€1,234.50", "€2.00", "€1,232.50", "€6.00"})
        EXPECT_TRUE(inEuros.contains(QString::fromUtf8(amount))) << amount;
    EXPECT_FALSE(inEuros.contains(u'$')) << "the business currency, not dollars";
    EXPECT_TRUE(body(PrintService::cogsReportHTML(money("5"), money("0"), money("5"), 100, {}, QString()))
                    .contains(QString::fromUtf8("¤5.00")))
        << "no currency to write: the generic sign";
}

TEST_F(PrintServiceReports, AWrittenReportTellsHowFarItGotAndStopsWhenCancelled)
{
    COGSReportDocument document;
    document.transactionCount = 1000;
    for (int i = 0; i < 1000; ++i)
        document.ledger.push_back({kReportsNow.toMSecsSinceEpoch(), InventoryTransactionType::Sale,
                                   QStringLiteral("Pads"), -1, money("1"), money("1")});
    std::atomic<bool> cancelled{false};
    QList<qint64> reports;
    PrintService::WriteControl control;
    control.rowsWritten = [&](qint64 rows) { reports.append(rows); };
    control.cancelled = &cancelled;

    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    ASSERT_TRUE(PrintService::writeCOGSReport(whole, PrintService::cogsReportHead(), document, control));
    EXPECT_EQ(reports.constLast(), 1000);
    EXPECT_TRUE(std::is_sorted(reports.cbegin(), reports.cend()));
    EXPECT_TRUE(whole.data().endsWith("</tbody></table>\n</body>\n</html>"));

    reports.clear();
    control.rowsWritten = [&](qint64 rows) {
        reports.append(rows);
        cancelled = true;
    };
    QBuffer stopped;
    stopped.open(QIODevice::WriteOnly);
    const Result<void> written = PrintService::writeCOGSReport(stopped, PrintService::cogsReportHead(), document, control);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, QStringLiteral("Printing was cancelled."));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_LT(stopped.data().count("<tr>"), 1000);
}

TEST_F(PrintServiceReports, TheCustomerListCountsCustomersAndTheirWorkOrders)
{
    auto* ann = store.context().create<QBCustomer>(QStringLiteral("Ann"), QStringLiteral("O'Lee"));
    ann->setEmail(QStringLiteral("ann@example.com"));
    store.context().create<QBWorkOrder>(QStringLiteral("Job"))->setCustomer(ann);
    auto* bob = store.context().create<QBCustomer>(QStringLiteral("Bob"), QString());
    EXPECT_EQ(body(PrintService::customerListHTML({ann, bob})),
              QStringLiteral("<table><thead><tr><th>Name</th><th>Email</th><th>Phone</th><th>Company</th>"
                             "<th class='text-right'>Orders</th></tr></thead><tbody>"
                             "<tr><td>Ann O&#39;Lee</td><td>ann@example.com</td><td>—</td><td>—</td>"
                             "<td class='text-right'>1</td></tr>"
                             "<tr><td>Bob</td><td>—</td><td>—</td><td>—</td><td class='text-right'>0</td></tr>"
                             "</tbody></table><div class='divider'></div><div><strong>Total Customers:</strong> 2</div>"));
}

}
