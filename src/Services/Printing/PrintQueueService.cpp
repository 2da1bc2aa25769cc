#include "Services/Printing/PrintQueueService.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBPrinterAssignment.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Store/ModelContext.h"
#include "Services/ErrorReportingService.h"
#include "Services/Printing/PrintServerService.h"
#include "Services/Printing/PrintService.h"

#include <QHash>

namespace {

// Label-template name to the printer assigned to it.
using PrinterMap = QHash<QString, QString>;

QList<QBLabelDesign*> productionDesigns(ModelContext& context)
{
    auto designs = context.fetchLive(
        FetchDescriptor<QBLabelDesign>::where({FieldCondition::equal(QBLabelDesign::IsProductionLabel, true)}));
    return designs ? std::move(designs).value() : QList<QBLabelDesign*>();
}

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
        if (const QBLabelTemplate* size = assignment->labelTemplate())
            printers.insert(size->name(), assignment->printerName());
    }
    return printers;
}

std::optional<QString> printerFor(const QBLabelDesign& design, const PrinterMap& printers)
{
    const QBLabelTemplate* size = design.labelTemplate();
    const auto found = printers.constFind(size ? size->name() : QString());
    return found == printers.cend() ? std::nullopt : std::optional<QString>(*found);
}

const QBBusinessSettings* businessProfile(ModelContext& context)
{
    FetchDescriptor<QBBusinessSettings> first;
    first.limit = 1;
    auto found = context.fetch(first);
    return found && !found.value().isEmpty() ? found.value().first() : nullptr;
}

// The caller tells the user the save failed, so the entries must not reach
// the store later with the autosave either.
Result<void> saveOrWithdraw(ModelContext& context, const QList<QBPrintQueueEntry*>& inserted)
{
    Result<void> saved = context.save();
    if (!saved) {
        for (QBPrintQueueEntry* entry : inserted)
            context.remove(entry);
    }
    return saved;
}

QBPrintQueueEntry* insertEntry(ModelContext& context, QBLabelDesign* design, QBSerializedUnit* unit,
                               QBInventoryItem* item)
{
    auto* entry = context.create<QBPrintQueueEntry>();
    entry->setLabelDesign(design);
    entry->setSerializedUnit(unit);
    entry->setInventoryItem(item);
    return entry;
}

Result<void> queueProductionLabels(const QList<QBSerializedUnit*>& units, QBInventoryItem* item,
                                   ModelContext& context)
{
    const QList<QBLabelDesign*> designs = productionDesigns(context);
    if (designs.isEmpty())
        return Result<void>::success();
    const PrinterMap printers = printerMap(context);
    const QBBusinessSettings* business = businessProfile(context);
    QList<QBPrintQueueEntry*> inserted;
    for (QBSerializedUnit* unit : units) {
        const PrintQueueService::Values values = LabelRenderService::resolveFields(unit, item, business);
        for (QBLabelDesign* design : designs) {
            QBPrintQueueEntry* entry = insertEntry(context, design, unit, item);
            entry->setResolvedFields(values);
            entry->setPrinterName(printerFor(*design, printers));
            inserted.append(entry);
        }
    }
    return saveOrWithdraw(context, inserted);
}

}

PrintQueueService& PrintQueueService::shared()
{
    static PrintQueueService service;
    return service;
}

Result<void> PrintQueueService::generateEntries(const QList<QBSerializedUnit*>& units, QBInventoryItem* item,
                                                ModelContext& context)
{
    return queueProductionLabels(units, item, context);
}

Result<void> PrintQueueService::reprintForUnit(QBSerializedUnit* unit, QBInventoryItem* item, ModelContext& context)
{
    return queueProductionLabels({unit}, item, context);
}

Result<void> PrintQueueService::addManualEntry(QBLabelDesign* design, const Values& values, QBSerializedUnit* unit,
                                               QBInventoryItem* item, ModelContext& context)
{
    QBPrintQueueEntry* entry = insertEntry(context, design, unit, item);
    entry->setResolvedFields(values);
    // Unlike queued production labels, the first matching assignment wins here.
    if (const QBLabelTemplate* size = design ? design->labelTemplate() : nullptr) {
        for (const QBPrinterAssignment* assignment : liveAssignments(context)) {
            const QBLabelTemplate* assigned = assignment->labelTemplate();
            if (assigned && assigned->name() == size->name()) {
                entry->setPrinterName(assignment->printerName());
                break;
            }
        }
    }
    return saveOrWithdraw(context, {entry});
}

Result<void> PrintQueueService::clearPrinted(ModelContext& context)
{
    auto printed = context.fetch(FetchDescriptor<QBPrintQueueEntry>::where(
        {FieldCondition::equal(QBPrintQueueEntry::StatusRaw, kPrintQueueStatuses.raw(PrintQueueStatus::Printed))}));
    if (!printed)
        return Result<void>::success();
    for (QBPrintQueueEntry* entry : printed.value())
        context.remove(entry);
    return context.save();
}

PrintQueueService::Handover PrintQueueService::printEntries(const QList<QBPrintQueueEntry*>& entries,
                                                            const LabelRenderService::Images& images)
{
    QList<QBPrintQueueEntry*> local;
    QList<QBPrintQueueEntry*> server;
    for (QBPrintQueueEntry* entry : entries) {
        if (isInFlight(entry))
            continue;
        const std::optional<QString> printer = entry->printerName();
        (printer && PrintServerService::parseCanonicalId(*printer) ? server : local).append(entry);
    }
    Handover handover;
    if (!local.isEmpty()) {
        QList<LabelRenderService::BatchEntry> labels;
        for (const QBPrintQueueEntry* entry : local) {
            if (const QBLabelDesign* design = entry->labelDesign())
                labels.append({design, entry->resolvedFields()});
        }
        if (!labels.isEmpty()) {
            const QString title = QStringLiteral("Production Labels - ")
                + local.first()->printerName().value_or(QStringLiteral("Labels"));
            handover.document = PrintService::printHTML(LabelRenderService::renderBatchHTML(labels, images), title);
        }
        // Labels that never reached a document must not leave the queue as printed.
        if (handover.documentReached()) {
            for (QBPrintQueueEntry* entry : local)
                entry->markPrinted();
            handover.count += int(local.size());
        }
    }
    if (!server.isEmpty()) {
        handover.count += int(server.size());
        handover.sentToServers = int(server.size());
        printToServer(server, images);
    }
    return handover;
}

PrintServerService& PrintQueueService::printServers() const
{
    return m_printServers ? *m_printServers : PrintServerService::shared();
}

ErrorReportingService& PrintQueueService::reporter() const
{
    return m_reporter ? *m_reporter : ErrorReportingService::shared();
}
