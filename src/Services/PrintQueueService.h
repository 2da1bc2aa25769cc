#pragma once

#include "Platform/Result.h"
#include "Services/LabelRenderService.h"

#include <QCoroTask>
#include <QList>

class ModelContext;
class QBInventoryItem;
class QBLabelDesign;
class QBPrintQueueEntry;
class QBSerializedUnit;
class ErrorReportingService;
class PrintServerService;

// The one service that fills and empties the print queue. Its operations
// run on the main thread with the screen's context and tell the user
// nothing: each caller shows its own toast, or the failed save that the
// operation returns. A failed fetch counts as finding nothing. A failed save
// takes the entries the call inserted back out of the context, so neither
// the autosave nor a later save writes labels the user was told had failed.
//
// Screens reach it as shared() and take it by reference, so tests can hand
// them a recording subclass.
class PrintQueueService {
public:
    using Values = LabelRenderService::Fields;

    static PrintQueueService& shared();

    virtual ~PrintQueueService() = default;
    PrintQueueService(const PrintQueueService&) = delete;
    PrintQueueService& operator=(const PrintQueueService&) = delete;

    // One pending entry per unit and live production design, unit by unit,
    // then a save. Without a production design nothing is queued or saved.
    virtual Result<void> generateEntries(const QList<QBSerializedUnit*>& units, QBInventoryItem* item,
                                         ModelContext& context);
    // Queues the unit's production labels again beside any earlier entries.
    virtual Result<void> reprintForUnit(QBSerializedUnit* unit, QBInventoryItem* item, ModelContext& context);
    // One pending entry holding exactly the given values; unit and item may be absent.
    Result<void> addManualEntry(QBLabelDesign* design, const Values& values, QBSerializedUnit* unit,
                                QBInventoryItem* item, ModelContext& context);
    // Removes printed entries for good; pending and skipped ones stay. After
    // a failed save the removals stay pending in the context: the user asked
    // for them, and its next save writes them.
    Result<void> clearPrinted(ModelContext& context);

    // Local entries go out at once as one document and turn printed when it
    // was written and an application took it; false when it could not be
    // written (it went to the clipboard) or nothing opened it, and they stay
    // pending. Print-server entries go to their servers in a task this
    // starts and does not await; they turn printed when their job is
    // accepted. Nothing is saved here: the marks reach the store with the
    // context's next save.
    virtual bool printEntries(const QList<QBPrintQueueEntry*>& entries, const LabelRenderService::Images& images);

protected:
    // Absent: the process's own print-server client and error reporter.
    explicit PrintQueueService(PrintServerService* printServers = nullptr, ErrorReportingService* reporter = nullptr)
        : m_printServers(printServers), m_reporter(reporter)
    {
    }

private:
    // One job per printer, printers in the order of their first entry,
    // strictly one after another; a failed job is reported and its entries
    // stay pending.
    QCoro::Task<> printToServer(QList<QBPrintQueueEntry*> entries, LabelRenderService::Images images);
    PrintServerService& printServers() const;
    ErrorReportingService& reporter() const;

    PrintServerService* m_printServers;
    ErrorReportingService* m_reporter;
};
