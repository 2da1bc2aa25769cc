#pragma once

#include "Platform/Result.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Services/Labels/LabelRenderService.h"
#include "Services/Printing/PrintServerError.h"
#include "Services/Printing/PrintService.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>

#include <optional>
#include <utility>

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
//
// Print-server entries stay pending until their job is accepted, so the
// service keeps them "in flight" meanwhile: printing them again while they
// are would print every label twice.
class PrintQueueService : public QObject {
    Q_OBJECT

public:
    using Values = LabelRenderService::Fields;

    // What one call to printEntries handed over.
    struct Handover {
        // Entries that went out: local ones in a document an application
        // took, and print-server ones now in flight.
        int count = 0;
        // Of those, the print-server ones: their outcome comes later, as a
        // serverJobFinished() per printer.
        int sentToServers = 0;
        // Where the document of the local entries went; none when no local
        // entry had a design.
        std::optional<PrintService::PrintOutcome> document;

        // False when a document was made but no application took it.
        bool documentReached() const { return !document || document->opened(); }
    };

    static PrintQueueService& shared();

    ~PrintQueueService() override = default;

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
    // was written and an application took it; when it could not be written
    // (it went to the clipboard) or nothing opened it, they stay pending.
    // Print-server entries go to their servers in a task this starts and
    // does not await; they are in flight until their job ends, and turn
    // printed when it was accepted. Entries already in flight are left out.
    // Nothing is saved here: the marks reach the store with the context's
    // next save.
    virtual Handover printEntries(const QList<QBPrintQueueEntry*>& entries, const LabelRenderService::Images& images);

    bool isInFlight(const QBPrintQueueEntry* entry) const;

    // How one printer's job on a print server ended.
    struct ServerJobResult {
        // The entries' printer: "server:" + server id + ":" + printer name.
        QString printer;
        // The labels of the job.
        int labels = 0;
        // Why the server did not take the job; none when it did and the
        // entries turned printed. After a failure they stay pending.
        std::optional<PrintServerError> failure;
    };

Q_SIGNALS:
    // Entries went into flight or came back from it.
    void inFlightChanged();
    // A print server took a job or refused it (a time-out included). A
    // printer with nothing to send ends without one.
    void serverJobFinished(const PrintQueueService::ServerJobResult& result);

protected:
    // Absent: the process's own print-server client and error reporter.
    explicit PrintQueueService(PrintServerService* printServers = nullptr, ErrorReportingService* reporter = nullptr)
        : m_printServers(printServers), m_reporter(reporter)
    {
    }

private:
    struct HeldEntry;
    struct PrinterGroup;

    // One job per printer, printers in the order of their first entry,
    // strictly one after another; a failed job is reported and its entries
    // stay pending. Each printer's entries leave flight when its job ends.
    QCoro::Task<> printToServer(QList<QBPrintQueueEntry*> entries, LabelRenderService::Images images);
    QCoro::Task<> sendToPrinter(const PrinterGroup& group, const LabelRenderService::Images& images);
    PrintServerService& printServers() const;
    ErrorReportingService& reporter() const;

    PrintServerService* m_printServers;
    ErrorReportingService* m_reporter;
    // By context too: two stores may number their entries alike.
    QSet<std::pair<const ModelContext*, PersistentIdentifier>> m_inFlight;
};
