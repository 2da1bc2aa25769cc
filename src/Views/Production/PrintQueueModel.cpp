#include "Views/Production/PrintQueueModel.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrintQueueEntry.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Printing/PrintServerService.h"
#include "Views/Shared/PrintFeedback.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QHash>
#include <QSet>
#include <QLoggingCategory>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcPrintQueueScreen, "com.marrowindgear.quenbridge.PrintQueueView", QtWarningMsg)

// The pictures the entries' designs show, by the id their image elements
// name them with; a deleted image is left out and prints as a placeholder.
LabelRenderService::Images queueLabelPictures(ModelContext& context, const QList<QBPrintQueueEntry*>& entries)
{
    LabelRenderService::Images pictures;
    QSet<const QBLabelDesign*> seen;
    for (const QBPrintQueueEntry* entry : entries) {
        const QBLabelDesign* design = entry->labelDesign();
        if (!design || seen.contains(design))
            continue;
        seen.insert(design);
        for (const LabelElement& element : design->elements()) {
            if (!element.imageId || pictures.contains(*element.imageId))
                continue;
            const QBLabelImage* image = QBLabelImage::fromIdText(context, *element.imageId);
            if (image && image->syncStatus() != SyncStatus::Deleted)
                pictures.insert(*element.imageId, image->imageData());
        }
    }
    return pictures;
}

}

PrintQueueModel::PrintQueueModel(ModelContext& context, PrintQueueService& printQueue, ToastManager& toasts,
                                 QObject* parent)
    : QObject(parent), m_context(context), m_printQueue(printQueue), m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &PrintQueueModel::onObjectsChanged);
    connect(&m_printQueue, &PrintQueueService::inFlightChanged, this, &PrintQueueModel::inFlightChanged);
    connect(&m_printQueue, &PrintQueueService::serverJobFinished, this, &PrintQueueModel::onServerJobFinished);
    reload();
}

QString PrintQueueModel::unassignedKey()
{
    return QStringLiteral("Unassigned");
}

void PrintQueueModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBPrintQueueEntry::entity())) {
        reload();
        return;
    }
    // Rows show their design's name and size and their unit's serial.
    if (changes.touches(QBLabelDesign::entity()) || changes.touches(QBLabelTemplate::entity())
        || changes.touches(QBSerializedUnit::entity()))
        Q_EMIT entriesChanged();
}

void PrintQueueModel::reload()
{
    auto descriptor = FetchDescriptor<QBPrintQueueEntry>();
    descriptor.sortFields = {SortField::ascendingBy(QBPrintQueueEntry::CreatedAt)};
    auto all = m_context.fetch(descriptor);
    if (!all)
        qCWarning(lcPrintQueueScreen) << "Could not read the print queue:" << all.error().message;
    m_pending.clear();
    m_printedCount = 0;
    for (QBPrintQueueEntry* entry : all ? all.value() : QList<QBPrintQueueEntry*>()) {
        const PrintQueueStatus status = entry->status();
        if (status == PrintQueueStatus::Pending)
            m_pending.append(entry);
        else if (status == PrintQueueStatus::Printed)
            ++m_printedCount;
    }
    m_groups = groupByPrinter(m_pending);
    Q_EMIT entriesChanged();
    // The selected entry may have gone for good.
    Q_EMIT selectionChanged();
}

QList<PrintQueueModel::Group> PrintQueueModel::groupByPrinter(const QList<QBPrintQueueEntry*>& pending)
{
    QList<Group> groups;
    QHash<QString, qsizetype> indexOfKey;
    for (QBPrintQueueEntry* entry : pending) {
        const QString key = entry->printerName().value_or(unassignedKey());
        auto found = indexOfKey.constFind(key);
        if (found == indexOfKey.cend()) {
            found = indexOfKey.insert(key, groups.size());
            groups.append({key, {}});
        }
        groups[*found].entries.append(entry);
    }
    NameOrder::sortByCodePoints(groups, &Group::printer);
    return groups;
}

QBPrintQueueEntry* PrintQueueModel::selectedEntry() const
{
    return static_cast<QBPrintQueueEntry*>(m_context.object(m_selected));
}

bool PrintQueueModel::isSelected(const QBPrintQueueEntry* entry) const
{
    return entry && m_selected.isValid() && entry->persistentModelID() == m_selected;
}

void PrintQueueModel::select(QBPrintQueueEntry* entry)
{
    const PersistentIdentifier identifier = entry ? entry->persistentModelID() : PersistentIdentifier();
    if (identifier == m_selected)
        return;
    m_selected = identifier;
    Q_EMIT selectionChanged();
}

bool PrintQueueModel::isInFlight(const QBPrintQueueEntry* entry) const
{
    return m_printQueue.isInFlight(entry);
}

bool PrintQueueModel::canPrintGroup(const Group& group) const
{
    return std::any_of(group.entries.cbegin(), group.entries.cend(),
                       [this](const QBPrintQueueEntry* entry) { return !isInFlight(entry); });
}

void PrintQueueModel::printGroup(const QString& printer)
{
    const auto group = std::find_if(m_groups.cbegin(), m_groups.cend(),
                                    [&](const Group& candidate) { return candidate.printer == printer; });
    if (group != m_groups.cend())
        print(group->entries, true);
}

void PrintQueueModel::printEntry(QBPrintQueueEntry* entry)
{
    if (entry)
        print({entry}, false);
}

void PrintQueueModel::print(const QList<QBPrintQueueEntry*>& entries, bool announce)
{
    const PrintQueueService::Handover handover = m_printQueue.printEntries(entries, queueLabelPictures(m_context, entries));
    if (!handover.documentReached()) {
        PrintFeedback::report(*handover.document, m_toasts, PrintFeedback::Document::Labels);
        return;
    }
    if (!announce)
        return;
    // A group is one printer: on this machine it is printing now, on a
    // print server only once the server has taken the job.
    if (handover.sentToServers > 0)
        ++m_awaitedAnnouncements[entries.first()->printerName().value_or(QString())];
    else if (handover.count > 0)
        announcePrinting(handover.count);
}

void PrintQueueModel::announcePrinting(int labels)
{
    m_toasts.show(tr("Printing %1 labels").arg(labels), QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
}

void PrintQueueModel::onServerJobFinished(const PrintQueueService::ServerJobResult& result)
{
    const auto awaited = m_awaitedAnnouncements.find(result.printer);
    const bool announced = awaited != m_awaitedAnnouncements.end();
    if (announced && --*awaited == 0)
        m_awaitedAnnouncements.erase(awaited);
    if (result.failure)
        m_toasts.show(refusalMessage(result), QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
    else if (announced)
        announcePrinting(result.labels);
}

QString PrintQueueModel::refusalMessage(const PrintQueueService::ServerJobResult& result)
{
    const auto address = PrintServerService::parseCanonicalId(result.printer);
    const QString printer = address ? address->second : result.printer;
    QString reason = result.failure->description();
    const std::optional<SizeMismatchError>& mismatch = result.failure->mismatch();
    if (!mismatch || !mismatch->suggestion)
        return tr("Could not print on %1: %2").arg(printer, reason);
    // The server's message is its own and may end without a full stop.
    if (!reason.isEmpty() && !QStringView(u".!?").contains(reason.back()))
        reason += u'.';
    const SizeMismatchError::SuggestedPrinter& suggestion = *mismatch->suggestion;
    return tr("Could not print on %1: %2").arg(printer, reason) + u' '
        + (suggestion.labelName ? tr("Try %1, which holds %2.").arg(suggestion.name, *suggestion.labelName)
                                : tr("Try %1.").arg(suggestion.name));
}

void PrintQueueModel::skip(QBPrintQueueEntry* entry)
{
    if (!entry)
        return;
    const RecordSnapshot before({entry});
    entry->setStatus(PrintQueueStatus::Skipped);
    entry->markModified();
    SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
}

void PrintQueueModel::clearPrinted()
{
    if (SaveFeedback::report(m_printQueue.clearPrinted(m_context), m_toasts))
        m_toasts.show(tr("Cleared printed entries"), QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
}
