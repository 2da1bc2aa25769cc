#pragma once

#include "Platform/Result.h"
#include "Services/LabelRenderService.h"

#include <QList>

class ModelContext;
class QBInventoryItem;
class QBLabelDesign;
class QBPrintQueueEntry;
class QBSerializedUnit;

// The one service that fills and empties the print queue. Its operations
// run on the main thread with the screen's context, tell the user nothing
// (each caller shows its own toast) and never fail to their caller: a
// failed fetch or save is dropped, and what was inserted stays in the
// context for its next save.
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
    virtual void generateEntries(const QList<QBSerializedUnit*>& units, QBInventoryItem* item,
                                 ModelContext& context);
    // Queues the unit's production labels again beside any earlier entries.
    virtual void reprintForUnit(QBSerializedUnit* unit, QBInventoryItem* item, ModelContext& context);
    // One pending entry holding exactly the given values; unit and item may be absent.
    void addManualEntry(QBLabelDesign* design, const Values& values, QBSerializedUnit* unit, QBInventoryItem* item,
                        ModelContext& context);
    // Removes printed entries for good; pending and skipped ones stay.
    void clearPrinted(ModelContext& context);

    // Prints the entries on this machine or through the print servers.
    // Label printing is not available in this version: the entries are left
    // as they are and the result says so.
    virtual Result<void> printEntries(const QList<QBPrintQueueEntry*>& entries,
                                      const LabelRenderService::Images& images);

protected:
    PrintQueueService() = default;
};
