#include "Services/Printing/PrintQueueService.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Platform/Store/ModelContext.h"
#include "Services/ErrorReportingService.h"
#include "Services/Printing/PrintServerService.h"

#include <QPointer>
#include <QSizeF>

#include <algorithm>

namespace {

const QSizeF kDefaultLabelSize{252, 81};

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

// An entry held across a request: the request gives the main thread back,
// and the entry may be removed meanwhile, so it is looked up again after.
struct PrintQueueService::HeldEntry {
    QPointer<ModelContext> context;
    const ModelContext* origin = nullptr;
    PersistentIdentifier identifier;

    QBPrintQueueEntry* current() const
    {
        return context ? static_cast<QBPrintQueueEntry*>(context->object(identifier)) : nullptr;
    }
};

struct PrintQueueService::PrinterGroup {
    QString key;
    QList<HeldEntry> entries;
};

bool PrintQueueService::isInFlight(const QBPrintQueueEntry* entry) const
{
    return entry && m_inFlight.contains({entry->modelContext(), entry->persistentModelID()});
}

QCoro::Task<> PrintQueueService::printToServer(QList<QBPrintQueueEntry*> entries, LabelRenderService::Images images)
{
    // Printers in the order of their first entry; entries keep their order.
    QList<PrinterGroup> groups;
    for (QBPrintQueueEntry* entry : entries) {
        const QString key = entry->printerName().value_or(QString());
        auto group = std::find_if(groups.begin(), groups.end(), [&](const PrinterGroup& g) { return g.key == key; });
        if (group == groups.end())
            group = groups.insert(groups.end(), PrinterGroup{key, {}});
        group->entries.append({entry->modelContext(), entry->modelContext(), entry->persistentModelID()});
        m_inFlight.insert({entry->modelContext(), entry->persistentModelID()});
    }
    entries.clear();
    Q_EMIT inFlightChanged();
    for (const PrinterGroup& group : groups) {
        co_await sendToPrinter(group, images);
        for (const HeldEntry& held : group.entries)
            m_inFlight.remove({held.origin, held.identifier});
        Q_EMIT inFlightChanged();
    }
}

QCoro::Task<> PrintQueueService::sendToPrinter(const PrinterGroup& group, const LabelRenderService::Images& images)
{
    const auto address = PrintServerService::parseCanonicalId(group.key);
    QList<QBPrintQueueEntry*> present;
    for (const HeldEntry& held : group.entries) {
        if (QBPrintQueueEntry* found = held.current())
            present.append(found);
    }
    if (!address || present.isEmpty())
        co_return;
    QList<LabelRenderService::BatchEntry> items;
    for (const QBPrintQueueEntry* entry : present) {
        if (const QBLabelDesign* design = entry->labelDesign())
            items.append({design, entry->resolvedFields()});
    }
    if (items.isEmpty())
        co_return;
    const QBLabelTemplate* firstSize = labelSizeOf(present.first());
    const QBLabelDesign* firstDesign = present.first()->labelDesign();
    // The paper each label's page is printed on, as its page rule states it.
    const QSizeF groupSize =
        (firstDesign ? LabelRenderService::pageSize(*firstDesign) : std::nullopt).value_or(kDefaultLabelSize);
    const auto& [serverId, printerName] = *address;

    std::optional<PrintServerError> failure;
    if (items.size() > 1) {
        QList<PrintServerService::Label> labels;
        for (const LabelRenderService::BatchEntry& item : items) {
            const QSizeF points = LabelRenderService::pageSize(*item.design).value_or(groupSize);
            labels.append({LabelRenderService::renderBatchHTML({item}, images), points.width(), points.height()});
        }
        const QString jobName = QStringLiteral("Production Labels (%1)").arg(labels.size());
        const auto sent = co_await printServers().submitBatch(serverId, printerName, labels, jobName);
        if (!sent)
            failure = sent.error();
    } else {
        const QString jobName = QStringLiteral("Label - ") + (firstSize ? firstSize->name() : QStringLiteral("Print"));
        const auto sent =
            co_await printServers().submitLabel(serverId, printerName, LabelRenderService::renderBatchHTML(items, images),
                                                groupSize.width(), groupSize.height(), jobName);
        if (!sent)
            failure = sent.error();
    }

    const ServerJobResult result{group.key, int(present.size()), failure};
    if (failure) {
        reporter().report(failure->description(), QStringLiteral("PrintQueue.serverPrint"), QStringLiteral("error"),
                          reportMetadata(group.key, *failure));
    } else {
        for (const HeldEntry& held : group.entries) {
            if (QBPrintQueueEntry* entry = held.current())
                entry->markPrinted();
        }
    }
    Q_EMIT serverJobFinished(result);
}
