/*
 * Creates print-queue entries for labels and removes printed ones, working directly on the
 * caller's ModelContext and keeping no state between calls. Queueing for units and reprinting
 * share one path: fetch the production designs, map template names to printers, resolve each
 * unit's values, then create an entry per unit and design. A manual entry skips the resolving and
 * takes its values as given. Entries are filled in completely before the single save that closes
 * an operation.
 */
#include "Services/PrintQueueService.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContext.h"

#include <QHash>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPrintQueue, "com.marrowindgear.quenbridge.PrintQueueService")

// Label-template name to the printer assigned to it.
using PrinterMap = QHash<QString, QString>;

QList<QBLabelDesign*> productionDesigns(ModelContext& context)
{
    // A failed fetch reads as an empty list, which the caller treats as nothing to queue.
    auto designs = context.fetchLive(
        FetchDescriptor<QBLabelDesign>::where({FieldCondition::equal(QBLabelDesign::IsProductionLabel, true)}));
    return designs ? std::move(designs).value() : QList<QBLabelDesign*>();
}

// After a failed fetch the list is empty, and entries are then queued without a printer.
QList<QBPrinterAssignment*> liveAssignments(ModelContext& context)
{
    auto assignments = context.fetchLive<QBPrinterAssignment>();
    return assignments ? std::move(assignments).value() : QList<QBPrinterAssignment*>();
}

// When several live assignments name templates of one name, the last in
// store order wins.
PrinterMap printerMap(ModelContext& context)
{
    PrinterMap printers;
    for (const QBPrinterAssignment* assignment : liveAssignments(context)) {
        // An assignment without a template has no name to be found under, so it is left out.
        if (const QBLabelTemplate* size = assignment->labelTemplate())
            printers.insert(size->name(), assignment->printerName());
    }
    return printers;
}

std::optional<QString> printerFor(const QBLabelDesign& design, const PrinterMap& printers)
{
    const QBLabelTemplate* size = design.labelTemplate();
    // constFind() keeps "no assignment" (none) apart from an assignment whose printer name is
    // empty, which value() would blur.
    const auto found = printers.constFind(size ? size->name() : QString());
    return found == printers.cend() ? std::nullopt : std::optional<QString>(*found);
}

const QBBusinessSettings* businessProfile(ModelContext& context)
{
    // One profile is enough and no sort order is given, so with several the store decides which
    // comes first. Null when there is none or the fetch fails.
    FetchDescriptor<QBBusinessSettings> first;
    first.limit = 1;
    auto found = context.fetch(first);
    return found && !found.value().isEmpty() ? found.value().first() : nullptr;
}

void saveDroppingFailure(ModelContext& context)
{
    if (auto saved = context.save(); !saved)
        qCWarning(lcPrintQueue) << "Saving the print queue failed:" << saved.error().message;
}

// Sets the three links alone; the caller adds values and printer before it saves. The context's
// own save writes the entry, so no separate insert is needed.
QBPrintQueueEntry* insertEntry(ModelContext& context, QBLabelDesign* design, QBSerializedUnit* unit,
                               QBInventoryItem* item)
{
    auto* entry = context.create<QBPrintQueueEntry>();
    entry->setLabelDesign(design);
    entry->setSerializedUnit(unit);
    entry->setInventoryItem(item);
    return entry;
}

void queueProductionLabels(const QList<QBSerializedUnit*>& units, QBInventoryItem* item, ModelContext& context)
{
    // Comes first so that without designs neither printers nor profile are fetched, and nothing is
    // saved.
    const QList<QBLabelDesign*> designs = productionDesigns(context);
    if (designs.isEmpty())
        return;
    // Built once for the whole batch, which spares a fetch per entry and gives all entries the
    // same view of the assignments.
    const PrinterMap printers = printerMap(context);
    const QBBusinessSettings* business = businessProfile(context);
    for (QBSerializedUnit* unit : units) {
        // The values depend on unit, item and profile but not on the design, so one set serves all
        // of a unit's labels. Two units and three designs give six entries: the first unit's
        // three, then the second's.
        const PrintQueueService::Values values = LabelRenderService::resolveFields(unit, item, business);
        for (QBLabelDesign* design : designs) {
            QBPrintQueueEntry* entry = insertEntry(context, design, unit, item);
            entry->setResolvedFields(values);
            entry->setPrinterName(printerFor(*design, printers));
        }
    }
    // One save after both loops covers the whole batch.
    saveDroppingFailure(context);
}

}

PrintQueueService& PrintQueueService::shared()
{
    static PrintQueueService service;
    return service;
}

void PrintQueueService::generateEntries(const QList<QBSerializedUnit*>& units, QBInventoryItem* item,
                                        ModelContext& context)
{
    queueProductionLabels(units, item, context);
}

void PrintQueueService::reprintForUnit(QBSerializedUnit* unit, QBInventoryItem* item, ModelContext& context)
{
    // No look at what is already queued: a second call adds a second set of entries.
    queueProductionLabels({unit}, item, context);
}

void PrintQueueService::addManualEntry(QBLabelDesign* design, const Values& values, QBSerializedUnit* unit,
                                       QBInventoryItem* item, ModelContext& context)
{
    QBPrintQueueEntry* entry = insertEntry(context, design, unit, item);
    entry->setResolvedFields(values);
    // Unlike queued production labels, the first matching assignment wins here.
    if (const QBLabelTemplate* size = design ? design->labelTemplate() : nullptr) {
        // With assignments P1 and then P2 for one template name, a manual entry gets P1, while
        // `printerMap` would give P2. Matching goes by name, so two templates sharing a name count
        // as one. Without a match the printer name is left as created.
        for (const QBPrinterAssignment* assignment : liveAssignments(context)) {
            const QBLabelTemplate* assigned = assignment->labelTemplate();
            if (assigned && assigned->name() == size->name()) {
                entry->setPrinterName(assignment->printerName());
                // This stop is what makes the first match win.
                break;
            }
        }
    }
    saveDroppingFailure(context);
}

void PrintQueueService::clearPrinted(ModelContext& context)
{
    auto printed = context.fetch(FetchDescriptor<QBPrintQueueEntry>::where(
        {FieldCondition::equal(QBPrintQueueEntry::StatusRaw, kPrintQueueStatuses.raw(PrintQueueStatus::Printed))}));
    // After a failed fetch there is nothing to remove, so the save is skipped as well.
    if (!printed)
        return;
    // The loop runs over the fetched list, so removing entries from the context does not disturb
    // it.
    for (QBPrintQueueEntry* entry : printed.value())
        context.remove(entry);
    saveDroppingFailure(context);
}

Result<void> PrintQueueService::printEntries(const QList<QBPrintQueueEntry*>&, const LabelRenderService::Images&)
{
    return Error{QStringLiteral("Printing labels is not available yet")};
}
