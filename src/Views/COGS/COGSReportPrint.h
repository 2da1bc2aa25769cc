#pragma once

#include "Services/Printing/COGSReportDocument.h"
#include "Views/COGS/BreakdownEntry.h"
#include "Views/COGS/COGSFigures.h"
#include "Views/COGS/GroupByOption.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class COGSReportModel;
class ModelContext;
class ToastManager;

// Prints the report of a period of any length without holding the window.
// The figures are the screen's as they stand at the click; the ledger's
// newest rows (at most COGSReportDocument::kLedgerLimit) and their items'
// names are read from the store's columns a page at a time, each page one
// short turn of the event loop, no record loaded; then a worker thread sorts
// the breakdown and writes the page straight into its file. Nothing of it is
// kept once the page is handed over: the job is made for one print and
// dropped after it.
class COGSReportPrint : public QObject {
    Q_OBJECT

public:
    // A step on the main thread aims at this, so the window keeps painting.
    static constexpr int kStepBudgetMs = 12;
    // progressed() counts to this.
    static constexpr int kProgressSteps = 1000;

    COGSReportPrint(ModelContext& context, const COGSReportModel& report, ToastManager& toasts,
                    QObject* parent = nullptr);
    // Stops a worker still writing and waits for it.
    ~COGSReportPrint() override;

    // For tests, before start(): a shorter ledger, and pages of at most `rows` rows.
    void setLedgerLimit(qsizetype rows) { m_ledgerLimit = rows; }
    void setPageLimit(int rows) { m_pageLimit = rows; }

    void start();
    // The page is not written, nothing is handed over and nothing is said.
    void cancel();
    bool isRunning() const { return m_running; }
    // The rows that have gone into the ledger so far, newest first.
    const std::vector<COGSReportDocument::LedgerRow>& ledger() const { return m_document.ledger; }

Q_SIGNALS:
    // How far the work got, in thousandths.
    void progressed(int permille);
    // Once: `opened` when the desktop took the page; otherwise where it went
    // instead has been told, or it was cancelled.
    void finished(bool opened);

private:
    enum class Stage { Ledger, Names, Writing, Done };

    void step();
    // Reads one page of ledger rows; false once the ledger is complete.
    bool readLedgerPage();
    // Reads one page of item names; false once every name is known.
    bool readNamePage();
    void startWriting();
    void finishWriting();
    void end(bool opened);
    void fitPage(double elapsedMs, qsizetype rows);
    void reportProgress();

    ModelContext& m_context;
    ToastManager& m_toasts;
    COGSReportDocument m_document;
    QDateTime m_start;
    QDateTime m_end;
    QList<COGSFigures::Group> m_groups;
    GroupByOption m_groupBy = GroupByOption::Item;
    BreakdownSortColumn m_sortColumn = BreakdownSortColumn::Name;
    bool m_sortAscending = true;
    QString m_head;
    qsizetype m_ledgerLimit = COGSReportDocument::kLedgerLimit;
    int m_pageLimit = 20000;

    Stage m_stage = Stage::Done;
    bool m_running = false;
    bool m_inStep = false;
    QTimer m_steps;
    int m_pageRows = 500;
    qsizetype m_ledgerTarget = 0;
    // The date of the last ledger row read, and its store id: the next page
    // holds the rest of that date's rows (while m_tiesPending), then earlier ones.
    QDateTime m_cursor;
    qint64 m_lastIdAtCursor = 0;
    bool m_tiesPending = false;
    // Rows the last page read.
    qsizetype m_pageRead = 0;
    qint64 m_rowsToWrite = 0;
    int m_shownPermille = -1;
    // Each ledger row's item (0: none), then the distinct ones ascending,
    // and the names read so far.
    std::vector<qint64> m_ledgerItemIds;
    std::vector<qint64> m_itemIds;
    qint64 m_namesReadUpTo = 0;
    QHash<qint64, QString> m_names;

    std::unique_ptr<std::thread> m_worker;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_written{false};
    std::atomic<qint64> m_rowsWritten{0};
    QTimer m_poll;
    // What the worker left, read once it is joined.
    QString m_path;
    QString m_failure;
    QByteArray m_unwritten;
};
