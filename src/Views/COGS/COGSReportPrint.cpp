#include "Views/COGS/COGSReportPrint.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Printing/PrintService.h"
#include "Views/COGS/COGSReportModel.h"
#include "Views/Shared/PrintFeedback.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSaveFile>

#include <algorithm>

Q_LOGGING_CATEGORY(lcCOGSPrint, "com.marrowindgear.quenbridge.COGSReportPrint")

namespace {

constexpr int kPrintSmallestPage = 64;
constexpr int kPrintPollMs = 50;

}

COGSReportPrint::COGSReportPrint(ModelContext& context, const COGSReportModel& report, ToastManager& toasts,
                                 QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts)
{
    // The figures the screen shows at the click, kept current by the model.
    const COGSFigures& figures = report.figures();
    m_document.revenue = figures.revenue;
    m_document.cogs = figures.cogs;
    m_document.profit = figures.grossProfit();
    m_document.margin = figures.grossMargin();
    m_document.currencyCode = report.currencyCode();
    for (const COGSFigures::TypeTotal& ofType : figures.types)
        m_document.transactionCount += ofType.count;
    for (const BreakdownTypeRow& row : report.typeBreakdown())
        m_document.types.push_back({row.label, row.count, row.total});
    m_groupBy = report.groupBy();
    if (m_groupBy != GroupByOption::Type) {
        m_document.breakdownTitle = kGroupByOptions.raw(m_groupBy);
        m_groups = figures.groups;
    }
    m_sortColumn = report.breakdownSortColumn();
    m_sortAscending = report.breakdownSortAscending();
    m_start = report.startDate();
    m_end = report.endDate();
    m_document.periodStart = m_start;
    m_document.periodEnd = m_end;
    m_cursor = m_end;

    m_steps.setInterval(0);
    connect(&m_steps, &QTimer::timeout, this, &COGSReportPrint::step);
    m_poll.setInterval(kPrintPollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        reportProgress();
        if (m_written)
            finishWriting();
    });
}

COGSReportPrint::~COGSReportPrint()
{
    m_cancelled = true;
    if (m_worker)
        m_worker->join();
}

void COGSReportPrint::start()
{
    if (m_running || m_stage != Stage::Done)
        return;
    m_running = true;
    m_head = PrintService::cogsReportHead();
    m_ledgerTarget = qsizetype(std::min<qint64>(m_document.transactionCount, m_ledgerLimit));
    m_pageRows = std::min(m_pageRows, m_pageLimit);
    m_document.ledger.reserve(size_t(m_ledgerTarget));
    m_stage = Stage::Ledger;
    m_steps.start();
}

void COGSReportPrint::cancel()
{
    if (!m_running)
        return;
    m_cancelled = true;
    // A worker stops at its next row; the rest ends here.
    if (!m_worker)
        end(false);
}

void COGSReportPrint::step()
{
    if (m_inStep || !m_running)
        return;
    // A progress dialog's repaint may run events: no step starts inside another.
    m_inStep = true;
    QElapsedTimer clock;
    clock.start();
    if (m_stage == Stage::Ledger && !readLedgerPage()) {
        m_stage = Stage::Names;
        m_itemIds = m_ledgerItemIds;
        std::sort(m_itemIds.begin(), m_itemIds.end());
        m_itemIds.erase(std::unique(m_itemIds.begin(), m_itemIds.end()), m_itemIds.end());
        m_namesReadUpTo = m_itemIds.empty() ? 0 : m_itemIds.front() - 1;
    } else if (m_stage == Stage::Names && !readNamePage()) {
        startWriting();
    }
    fitPage(double(clock.nsecsElapsed()) / 1e6, m_pageRead);
    reportProgress();
    m_inStep = false;
}

bool COGSReportPrint::readLedgerPage()
{
    const qsizetype wanted = m_ledgerTarget - qsizetype(m_document.ledger.size());
    m_pageRead = 0;
    if (wanted <= 0)
        return false;
    using Field = QBInventoryTransaction::Field;
    const QList<int> fields{Field::TransactionDate, Field::TransactionTypeRaw, Field::Quantity,
                            Field::UnitCost,        Field::TotalCost,          Field::Item};
    const qsizetype take = std::min<qsizetype>(wanted, m_pageRows);
    // Newest first, equal dates by store id, as the screen's ledger lists
    // them: a page of earlier dates, then the rest of its last date's rows
    // by store id, so a run of equal dates is never read twice.
    FetchDescriptor<QBInventoryTransaction> page;
    page.liveOnly = true;
    page.limit = int(take);
    Result<ValueRows> rows = Error{};
    if (m_tiesPending) {
        page.conditions = {FieldCondition::equal(Field::TransactionDate, m_cursor)};
        rows = m_context.fetchValuesAfter(page, fields, m_lastIdAtCursor);
    } else {
        page.conditions = {{Field::TransactionDate, FieldCondition::Op::GreaterOrEqual, m_start},
                           {Field::TransactionDate,
                            m_document.ledger.empty() ? FieldCondition::Op::LessOrEqual : FieldCondition::Op::Less,
                            m_cursor}};
        page.sortFields = {SortField::descendingBy(Field::TransactionDate)};
        rows = m_context.fetchValues(page, fields);
    }
    if (!rows) {
        qCWarning(lcCOGSPrint) << "Could not read the ledger:" << rows.error().message;
        return false;
    }
    const ValueRows& values = rows.value();
    m_pageRead = values.size();
    for (qsizetype row = 0; row < values.size(); ++row) {
        const InventoryTransactionType type = kInventoryTransactionTypes.fromRaw(values.get<QString>(row, 1))
                                                  .value_or(InventoryTransactionType::Adjustment);
        m_ledgerItemIds.push_back(values.isAbsent(row, 5) ? 0 : values.get<qint64>(row, 5));
        m_document.ledger.push_back({values.get<QDateTime>(row, 0).toMSecsSinceEpoch(), type, std::nullopt,
                                     QBInventoryTransaction::signedQuantity(type, values.get<qint64>(row, 2)),
                                     values.get<Decimal>(row, 3), values.get<Decimal>(row, 4)});
    }
    const bool full = values.size() == take;
    if (!values.isEmpty()) {
        m_cursor = values.get<QDateTime>(values.size() - 1, 0);
        m_lastIdAtCursor = values.id(values.size() - 1);
    }
    // A short page of earlier dates holds every row left, ties included; a
    // short run of ties goes on with earlier dates.
    if (m_tiesPending)
        m_tiesPending = full;
    else if (full)
        m_tiesPending = true;
    else
        return false;
    return qsizetype(m_document.ledger.size()) < m_ledgerTarget;
}

bool COGSReportPrint::readNamePage()
{
    m_pageRead = 0;
    if (m_itemIds.empty() || m_namesReadUpTo >= m_itemIds.back())
        return false;
    // Deleted items too: a movement of a deleted item still shows its name.
    FetchDescriptor<QBInventoryItem> page;
    page.limit = m_pageRows;
    const auto rows = m_context.fetchValuesAfter(page, {QBInventoryItem::Field::Name}, m_namesReadUpTo);
    if (!rows) {
        qCWarning(lcCOGSPrint) << "Could not read the items' names:" << rows.error().message;
        return false;
    }
    const ValueRows& values = rows.value();
    m_pageRead = values.size();
    for (qsizetype row = 0; row < values.size(); ++row) {
        const qint64 id = values.id(row);
        if (std::binary_search(m_itemIds.cbegin(), m_itemIds.cend(), id))
            m_names.insert(id, values.get<QString>(row, 0));
    }
    if (values.isEmpty())
        return false;
    m_namesReadUpTo = values.id(values.size() - 1);
    return values.size() == page.limit;
}

void COGSReportPrint::startWriting()
{
    m_steps.stop();
    m_stage = Stage::Writing;
    for (size_t row = 0; row < m_document.ledger.size(); ++row) {
        const auto name = m_names.constFind(m_ledgerItemIds[row]);
        if (name != m_names.cend())
            m_document.ledger[row].item = *name;
    }
    m_names.clear();
    m_itemIds = {};
    m_ledgerItemIds = {};
    m_rowsToWrite = m_document.printedRowCount() + (m_document.leavesLedgerRowsOut() ? m_groups.size() : 0);
    const Result<QString> path = PrintService::documentPath(QStringLiteral("COGS Report"));
    const QLocale locale;
    m_worker = std::make_unique<std::thread>([this, path, locale] {
        if (m_document.leavesLedgerRowsOut() && !m_groups.isEmpty()) {
            QList<BreakdownEntry> entries;
            entries.reserve(m_groups.size());
            for (const COGSFigures::Group& group : std::as_const(m_groups))
                entries.append({QUuid(), group.key, group.cost, group.revenue});
            sortBreakdownEntries(entries, m_sortColumn, m_sortAscending, locale);
            for (BreakdownEntry& entry : entries)
                m_document.breakdown.push_back({std::move(entry.label), entry.cost, entry.revenue});
        }
        PrintService::WriteControl control;
        control.rowsWritten = [this](qint64 rows) { m_rowsWritten = rows; };
        control.cancelled = &m_cancelled;
        if (path) {
            QSaveFile file(path.value());
            Result<void> written = file.open(QIODevice::WriteOnly)
                ? PrintService::writeCOGSReport(file, m_head, m_document, control)
                : Result<void>(Error{file.errorString()});
            if (written && !file.commit())
                written = Error{file.errorString()};
            if (written)
                m_path = path.value();
            else
                m_failure = written.error().message;
        } else {
            m_failure = path.error().message;
        }
        if (m_path.isEmpty() && !m_cancelled) {
            // Not written: the page goes to the clipboard instead.
            QBuffer memory(&m_unwritten);
            memory.open(QIODevice::WriteOnly);
            (void)PrintService::writeCOGSReport(memory, m_head, m_document, control);
        }
        m_written = true;
    });
    m_poll.start();
}

void COGSReportPrint::finishWriting()
{
    // A progress dialog may run events while it shows progress: once only.
    if (m_stage != Stage::Writing)
        return;
    m_stage = Stage::Done;
    m_poll.stop();
    if (m_worker) {
        m_worker->join();
        m_worker.reset();
    }
    if (m_cancelled) {
        end(false);
        return;
    }
    const PrintService::PrintOutcome outcome = m_path.isEmpty()
        ? PrintService::copyInstead(QString::fromUtf8(m_unwritten), m_failure)
        : PrintService::openWritten(m_path);
    PrintFeedback::report(outcome, m_toasts);
    end(outcome.opened());
}

void COGSReportPrint::end(bool opened)
{
    m_steps.stop();
    m_poll.stop();
    m_stage = Stage::Done;
    m_running = false;
    // The rows go now; the job itself may live on until its owner drops it.
    m_document = {};
    m_groups = {};
    m_names = {};
    m_itemIds = {};
    m_ledgerItemIds = {};
    m_unwritten = {};
    Q_EMIT finished(opened);
}

void COGSReportPrint::fitPage(double elapsedMs, qsizetype rows)
{
    // The next page is as long as this one's rows say fits the budget,
    // growing at most twofold.
    const double perRow = elapsedMs / double(std::max<qsizetype>(rows, 1));
    const double fitting = kStepBudgetMs / std::max(perRow, 1e-4);
    const int longest = std::min(m_pageRows * 2, m_pageLimit);
    m_pageRows = int(std::clamp(fitting, double(std::min(kPrintSmallestPage, longest)), double(longest)));
}

void COGSReportPrint::reportProgress()
{
    if (!m_running)
        return;
    // Reading the ledger is the first half, writing the page the second.
    const qint64 toWrite = std::max<qint64>(m_rowsToWrite, 1);
    const qint64 read = std::max<qint64>(m_ledgerTarget, 1);
    qint64 permille = 0;
    if (m_stage == Stage::Ledger || m_stage == Stage::Names)
        permille = qint64(m_document.ledger.size()) * (kProgressSteps / 2) / read;
    else if (m_stage == Stage::Writing)
        permille = kProgressSteps / 2 + std::min<qint64>(m_rowsWritten, toWrite) * (kProgressSteps / 2) / toWrite;
    if (int(permille) == m_shownPermille)
        return;
    m_shownPermille = int(permille);
    Q_EMIT progressed(m_shownPermille);
}
