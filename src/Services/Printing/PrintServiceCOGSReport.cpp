// The cost-of-goods report, written out a part at a time.
#include "Services/Printing/PrintService.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Clock.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Printing/COGSReportDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// Text goes out in pieces of about this many characters, so a page of any
// length is never held whole.
constexpr qsizetype kCOGSPageFlushChars = 256 * 1024;
// How many rows pass between looks at the cancel flag and reports of progress.
constexpr qint64 kCOGSPageRowsPerCheck = 256;

// The page as it is written: text gathered and sent on in pieces, rows
// counted for the caller, and the first failure kept.
class COGSPageWriter {
public:
    COGSPageWriter(QIODevice& out, const PrintService::WriteControl& control) : m_out(out), m_control(control)
    {
        m_text.reserve(kCOGSPageFlushChars + 4096);
    }

    COGSPageWriter& operator<<(QStringView text)
    {
        m_text.append(text);
        if (m_text.size() >= kCOGSPageFlushChars)
            flush();
        return *this;
    }
    // One table row written: false once the page should stop (cancelled or failed).
    bool rowDone()
    {
        ++m_rows;
        if (m_rows % kCOGSPageRowsPerCheck != 0)
            return m_failure.isEmpty();
        if (m_control.rowsWritten)
            m_control.rowsWritten(m_rows);
        if (m_control.cancelled && m_control.cancelled->load())
            m_failure = QCoreApplication::translate("PrintService", "Printing was cancelled.");
        return m_failure.isEmpty();
    }
    Result<void> finish()
    {
        flush();
        if (!m_failure.isEmpty())
            return Error{m_failure};
        if (m_control.rowsWritten)
            m_control.rowsWritten(m_rows);
        return {};
    }

private:
    void flush()
    {
        if (m_failure.isEmpty() && !m_text.isEmpty()) {
            const QByteArray bytes = m_text.toUtf8();
            if (m_out.write(bytes) != bytes.size())
                m_failure = m_out.errorString();
        }
        m_text.clear();
    }

    QIODevice& m_out;
    const PrintService::WriteControl& m_control;
    QString m_text;
    qint64 m_rows = 0;
    QString m_failure;
};

QString cogsPageCell(const QString& openingTag, const QString& content)
{
    return openingTag + content + QStringLiteral("</td>");
}

// "50,000" in the interface language's digits and grouping.
QString cogsPageCount(qint64 count)
{
    return QLocale().toString(count);
}

}

qint64 COGSReportDocument::printedRowCount() const
{
    const bool full = leavesLedgerRowsOut();
    return qint64(ledger.size()) + (full ? qint64(breakdown.size() + types.size()) : 0);
}

QString PrintService::cogsReportHead()
{
    return htmlDocumentHead(QStringLiteral("COGS Report"));
}

Result<void> PrintService::writeCOGSReport(QIODevice& out, const QString& head, const COGSReportDocument& document,
                                           const WriteControl& control)
{
    // Its own formatter: the shared one belongs to the main thread.
    const LocaleFormatter format(&Clock::now);
    const QString& code = document.currencyCode;
    const auto money = [&](const Decimal& amount) { return format.currencyOrGeneric(amount, code); };
    const QString summaryEnd = QStringLiteral("</div></div>");
    const QString plain = QStringLiteral("<td>");
    const QString numeric = QStringLiteral("<td class='text-right mono'>");
    const QString rowEnd = QStringLiteral("</tr>");

    COGSPageWriter page(out, control);
    page << head;
    if (document.periodStart.isValid() && document.periodEnd.isValid())
        page << u"<div class='subtitle'>From " << format.abbreviatedDate(document.periodStart) << u" to "
             << format.abbreviatedDate(document.periodEnd) << u"</div>";
    page << u"<div class='grid'>"
         << u"<div class='grid-item'><div class='field-label'>Revenue</div><div class='field-value' style='color:green'>"
         << money(document.revenue) << summaryEnd
         << u"<div class='grid-item'><div class='field-label'>COGS</div><div class='field-value' style='color:red'>"
         << money(document.cogs) << summaryEnd
         << u"<div class='grid-item'><div class='field-label'>Gross Profit</div><div class='field-value'>"
         << money(document.profit) << summaryEnd
         << u"<div class='grid-item'><div class='field-label'>Gross Margin</div><div class='field-value'>"
         << QString::asprintf("%.1f%%", document.margin) << summaryEnd << u"</div>";

    const bool cut = document.leavesLedgerRowsOut();
    if (cut && !document.breakdown.empty()) {
        page << u"<h2>Breakdown (" << esc(document.breakdownTitle)
             << u")</h2><table><thead><tr><th>Name</th><th class='text-right'>Cost</th>"
                u"<th class='text-right'>Revenue</th><th class='text-right'>Profit</th></tr></thead><tbody>";
        for (const COGSReportDocument::BreakdownRow& row : document.breakdown) {
            page << u"<tr>" << cogsPageCell(plain, esc(row.label)) << cogsPageCell(numeric, money(row.cost))
                 << cogsPageCell(numeric, money(row.revenue)) << cogsPageCell(numeric, money(row.revenue - row.cost))
                 << rowEnd;
            if (!page.rowDone())
                return page.finish();
        }
        page << u"</tbody></table>";
    }
    if (cut) {
        page << u"<h2>By Type</h2><table><thead><tr><th>Type</th><th class='text-right'>Count</th>"
                u"<th class='text-right'>Total</th></tr></thead><tbody>";
        for (const COGSReportDocument::TypeRow& row : document.types) {
            page << u"<tr>" << cogsPageCell(plain, esc(row.label)) << cogsPageCell(numeric, cogsPageCount(row.count))
                 << cogsPageCell(numeric, money(row.total)) << rowEnd;
            if (!page.rowDone())
                return page.finish();
        }
        page << u"</tbody></table>";
    }

    page << u"<h2>Transactions</h2>";
    if (cut)
        page << u"<p class='subtitle'>Ledger: the first " << cogsPageCount(qint64(document.ledger.size())) << u" of "
             << cogsPageCount(document.transactionCount) << u" transactions</p>";
    page << u"<table><thead><tr><th>Date</th><th>Type</th><th>Item</th><th class='text-right'>Qty</th>"
            u"<th class='text-right'>Unit Cost</th><th class='text-right'>Total</th></tr></thead><tbody>";
    for (const COGSReportDocument::LedgerRow& row : document.ledger) {
        const QDateTime date = QDateTime::fromMSecsSinceEpoch(row.msecsSinceEpoch, Qt::UTC);
        page << u"<tr>" << cogsPageCell(plain, format.abbreviatedDate(date))
             << cogsPageCell(plain, esc(InventoryTransactionTypes::displayName(row.type)))
             << cogsPageCell(plain, esc(row.item)) << cogsPageCell(numeric, QString::number(row.signedQuantity))
             << cogsPageCell(numeric, money(row.unitCost)) << cogsPageCell(numeric, money(row.totalCost)) << rowEnd;
        if (!page.rowDone())
            return page.finish();
    }
    page << u"</tbody></table>" << htmlDocumentFoot();
    return page.finish();
}

QString PrintService::cogsReportHTML(const Decimal& revenue, const Decimal& cogs, const Decimal& profit, double margin,
                                     const QList<QBInventoryTransaction*>& transactions, const QString& currencyCode,
                                     const QDateTime& from, const QDateTime& to)
{
    COGSReportDocument document;
    document.revenue = revenue;
    document.cogs = cogs;
    document.profit = profit;
    document.margin = margin;
    document.currencyCode = currencyCode;
    document.periodStart = from;
    document.periodEnd = to;
    document.transactionCount = transactions.size();
    QList<QBInventoryTransaction*> newestFirst = transactions;
    std::stable_sort(newestFirst.begin(), newestFirst.end(), [](const auto* left, const auto* right) {
        return left->transactionDate() > right->transactionDate();
    });
    document.ledger.reserve(size_t(newestFirst.size()));
    for (const QBInventoryTransaction* transaction : newestFirst) {
        const QBInventoryItem* item = transaction->item();
        document.ledger.push_back({transaction->transactionDate().toMSecsSinceEpoch(), transaction->transactionType(),
                                   item ? std::optional<QString>(item->name()) : std::nullopt,
                                   transaction->signedQuantity(), transaction->unitCost(), transaction->totalCost()});
    }
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    // Into memory: it cannot fail.
    (void)writeCOGSReport(page, cogsReportHead(), document);
    return QString::fromUtf8(page.data());
}
