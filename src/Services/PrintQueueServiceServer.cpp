#include "Services/PrintQueueService.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Platform/Store/ModelContext.h"
#include "Services/ErrorReportingService.h"
#include "Services/PrintServerService.h"

#include <QPointer>
#include <QSizeF>

#include <algorithm>

namespace {

const QSizeF kDefaultLabelSize{252, 81};

// An entry held across a request: the request gives the main thread back,
// and the entry may be removed meanwhile, so it is looked up again after.
struct HeldEntry {
    QPointer<ModelContext> context;
    PersistentIdentifier identifier;

    QBPrintQueueEntry* current() const
    {
        return context ? static_cast<QBPrintQueueEntry*>(context->object(identifier)) : nullptr;
    }
};

struct PrinterGroup {
    QString key;
    QList<HeldEntry> entries;
};

// Printers in the order of their first entry; entries keep their order.
QList<PrinterGroup> groupByPrinter(const QList<QBPrintQueueEntry*>& entries)
{
    QList<PrinterGroup> groups;
    for (QBPrintQueueEntry* entry : entries) {
        const QString key = entry->printerName().value_or(QString());
        auto group = std::find_if(groups.begin(), groups.end(), [&](const PrinterGroup& g) { return g.key == key; });
        if (group == groups.end())
            group = groups.insert(groups.end(), PrinterGroup{key, {}});
        group->entries.append({entry->modelContext(), entry->persistentModelID()});
    }
    return groups;
}

QList<QBPrintQueueEntry*> currentEntries(const QList<HeldEntry>& held)
{
    QList<QBPrintQueueEntry*> entries;
    for (const HeldEntry& entry : held) {
        if (QBPrintQueueEntry* found = entry.current())
            entries.append(found);
    }
    return entries;
}

const QBLabelTemplate* labelSizeOf(const QBPrintQueueEntry* entry)
{
    const QBLabelDesign* design = entry ? entry->labelDesign() : nullptr;
    return design ? design->labelTemplate() : nullptr;
}

QHash<QString, QString> reportMetadata(const QString& printer, const PrintServerError& error)
{
    QHash<QString, QString> metadata{{QStringLiteral("printer"), printer}};
    if (const auto& mismatch = error.mismatch(); mismatch && mismatch->suggestion) {
        metadata.insert(QStringLiteral("suggestion"), mismatch->suggestion->name);
        metadata.insert(QStringLiteral("suggestedLabel"),
                        mismatch->suggestion->labelName.value_or(QStringLiteral("unknown")));
    }
    return metadata;
}

}

QCoro::Task<> PrintQueueService::printToServer(QList<QBPrintQueueEntry*> entries, LabelRenderService::Images images)
{
    const QList<PrinterGroup> groups = groupByPrinter(entries);
    entries.clear();
    for (const PrinterGroup& group : groups) {
        const auto address = PrintServerService::parseCanonicalId(group.key);
        const QList<QBPrintQueueEntry*> present = currentEntries(group.entries);
        if (!address || present.isEmpty())
            continue;
        QList<LabelRenderService::BatchEntry> items;
        for (const QBPrintQueueEntry* entry : present) {
            if (const QBLabelDesign* design = entry->labelDesign())
                items.append({design, entry->resolvedFields()});
        }
        if (items.isEmpty())
            continue;
        const QBLabelTemplate* firstSize = labelSizeOf(present.first());
        const QSizeF groupSize = firstSize ? firstSize->sizeInPoints() : kDefaultLabelSize;
        const auto& [serverId, printerName] = *address;

        std::optional<PrintServerError> failure;
        if (items.size() > 1) {
            QList<PrintServerService::Label> labels;
            for (const LabelRenderService::BatchEntry& item : items) {
                const QBLabelTemplate* size = item.design->labelTemplate();
                const QSizeF points = size ? size->sizeInPoints() : groupSize;
                labels.append({LabelRenderService::renderBatchHTML({item}, images), points.width(), points.height()});
            }
            const QString jobName = QStringLiteral("Production Labels (%1)").arg(labels.size());
            const auto sent = co_await printServers().submitBatch(serverId, printerName, labels, jobName);
            if (!sent)
                failure = sent.error();
        } else {
            const QString jobName =
                QStringLiteral("Label - ") + (firstSize ? firstSize->name() : QStringLiteral("Print"));
            const auto sent = co_await printServers().submitLabel(serverId, printerName,
                                                                  LabelRenderService::renderBatchHTML(items, images),
                                                                  groupSize.width(), groupSize.height(), jobName);
            if (!sent)
                failure = sent.error();
        }

        if (failure) {
            reporter().report(failure->description(), QStringLiteral("PrintQueue.serverPrint"),
                              QStringLiteral("error"), reportMetadata(group.key, *failure));
            continue;
        }
        for (QBPrintQueueEntry* entry : currentEntries(group.entries))
            entry->markPrinted();
    }
}
