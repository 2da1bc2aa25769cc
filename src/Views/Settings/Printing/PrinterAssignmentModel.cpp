/*
 * Pairs label templates with printers and offers the printers to choose from. Templates and
 * assignments are cached lists, read again when the store reports a change to their kind, while
 * printers come from the system and from the print servers. A view reads choices and assignment,
 * then calls assign, which edits the store, saves and reloads. The constructor does not read the
 * system printers, so loadSystemPrinters has to run before they appear among the choices.
 */
#include "Views/Settings/Printing/PrinterAssignmentModel.h"

#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/SystemPrinters.h"
#include "Services/Printing/PrintServerService.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <algorithm>

PrinterAssignmentModel::PrinterAssignmentModel(ModelContext& context, SystemPrinters& systemPrinters,
                                               PrintServerService& printServers, ToastManager& toasts,
                                               QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_systemPrinterSource(systemPrinters)
    , m_printServers(printServers)
    , m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &PrinterAssignmentModel::onObjectsChanged);
    // A server's name is part of its printers' choices.
    connect(&m_printServers, &PrintServerService::serversChanged, this, &PrinterAssignmentModel::printersChanged);
    // Passed straight on as printersChanged with nothing cached, since choices asks the service
    // for its printers at each call.
    connect(&m_printServers, &PrintServerService::printersByServerChanged, this,
            &PrinterAssignmentModel::printersChanged);
    // The change signal covers later edits only, so what is already stored is read here.
    reloadTemplates();
    reloadAssignments();
}

// One change set can touch both kinds, so the two checks are independent.
void PrinterAssignmentModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBLabelTemplate::entity()))
        reloadTemplates();
    if (changes.touches(QBPrinterAssignment::entity()))
        reloadAssignments();
}

void PrinterAssignmentModel::reloadTemplates()
{
    m_templates = LiveQuery::read<QBLabelTemplate>(m_context, {SortField::ascendingBy(QBLabelTemplate::Name)});
    Q_EMIT templatesChanged();
}

void PrinterAssignmentModel::reloadAssignments()
{
    m_assignments =
        LiveQuery::read<QBPrinterAssignment>(m_context, {SortField::ascendingBy(QBPrinterAssignment::PrinterName)});
    Q_EMIT assignmentsChanged();
}

bool PrinterAssignmentModel::hasAnyPrinters() const
{
    return !m_systemPrinters.isEmpty() || !m_printServers.allServerPrinters().isEmpty();
}

// Builds a flat list with a heading before each group that has printers. One system printer and
// one server printer give five entries: "Not assigned", a heading, a printer, a heading, a
// printer.
QList<PrinterAssignmentModel::Choice> PrinterAssignmentModel::choices() const
{
    using Kind = Choice::Kind;
    QList<Choice> choices{{Kind::NotAssigned, tr("Not assigned"), {}}};
    if (!m_systemPrinters.isEmpty()) {
        choices.append({Kind::Heading, tr("System Printers"), {}});
        for (const QString& name : m_systemPrinters)
            choices.append({Kind::Printer, name, name});
    }
    // A server printer shows its display name but carries its canonical id as the value, whereas a
    // system printer's name serves as both.
    const QList<PrintServerService::ServerPrinter> serverPrinters = m_printServers.allServerPrinters();
    if (!serverPrinters.isEmpty()) {
        choices.append({Kind::Heading, tr("Print Servers"), {}});
        for (const PrintServerService::ServerPrinter& printer : serverPrinters)
            choices.append({Kind::Printer, printer.displayName, printer.canonicalId});
    }
    return choices;
}

// Templates are matched by object identity, not by name. Should two assignments point at the same
// template, the first one wins, and the list is sorted by printer name.
QBPrinterAssignment* PrinterAssignmentModel::assignment(const QBLabelTemplate& labelSize) const
{
    const auto found =
        std::find_if(m_assignments.cbegin(), m_assignments.cend(),
                     [&](const QBPrinterAssignment* entry) { return entry->labelTemplate() == &labelSize; });
    return found == m_assignments.cend() ? nullptr : *found;
}

void PrinterAssignmentModel::loadSystemPrinters()
{
    QStringList names = m_systemPrinterSource.names();
    // Plain code points: the same order in every language, capitals first.
    std::sort(names.begin(), names.end(),
              [](const QString& left, const QString& right) { return NameOrder::composedLessThan(left, right); });
    m_systemPrinters = std::move(names);
    Q_EMIT printersChanged();
}

// Reads the system printers again and confirms it with a toast; the print servers are not asked.
void PrinterAssignmentModel::refreshPrinters()
{
    loadSystemPrinters();
    m_toasts.show(QT_TRANSLATE_NOOP("Toast", "Printer list refreshed"), QStringLiteral("arrow.clockwise"),
                  ToastStyle::Info);
}

// An empty printer name means "Not assigned". An existing assignment is then deleted, or otherwise
// renamed; without one, a name creates a record and an empty name changes nothing, though the save
// still runs.
bool PrinterAssignmentModel::assign(QBLabelTemplate& labelSize, const std::optional<QString>& printerName)
{
    QBPrinterAssignment* current = assignment(labelSize);
    QList<PersistentModel*> inserted;
    std::function<void()> undo;
    if (current) {
        // The snapshot must be taken before the record is edited, or undoing would bring back the
        // new values.
        undo = RecordSnapshot({current}).restorer();
        if (!printerName) {
            // Soft deletion alone: updatedAt keeps the time of its last edit.
            current->markDeleted();
        } else {
            current->setPrinterName(*printerName);
            current->markModified();
        }
    } else if (printerName) {
        // A new record has no earlier state to restore, so it is handed to the save as inserted
        // and undo stays empty.
        inserted.append(m_context.create<QBPrinterAssignment>(*printerName, &labelSize));
    }
    const bool saved = SaveFeedback::save(m_context, inserted, undo, m_toasts);
    // At once rather than on the context's next report, so that a second
    // pick finds what the first one stored, and a failed one shows the stored choice.
    reloadAssignments();
    return saved;
}
