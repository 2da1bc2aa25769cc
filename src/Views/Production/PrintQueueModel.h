#pragma once

#include "Platform/Store/PersistentIdentifier.h"
#include "Services/Printing/PrintQueueService.h"
#include "Views/Shared/ToastManager.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

struct ChangeSet;
class ModelContext;
class QBPrintQueueEntry;

// The state of the print-queue screen: every queue entry oldest first, the
// pending ones grouped by printer, the printed count and the entry whose
// preview is shown, with printing, skipping and clearing. The selection is
// held by identity and looked up on every read, since Clear Printed removes
// entries for good.
class PrintQueueModel : public QObject {
    Q_OBJECT

public:
    struct Group {
        // The entries' printer name as stored, or "Unassigned" for none.
        QString printer;
        QList<QBPrintQueueEntry*> entries;
    };

    explicit PrintQueueModel(ModelContext& context, PrintQueueService& printQueue = PrintQueueService::shared(),
                             ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }
    PrintQueueService& printQueue() const { return m_printQueue; }
    ToastManager& toastManager() const { return m_toasts; }

    // Entries of any status other than printed or skipped, oldest first.
    const QList<QBPrintQueueEntry*>& pendingEntries() const { return m_pending; }
    int printedCount() const { return m_printedCount; }
    const QList<Group>& groups() const { return m_groups; }

    // Grouped by printer name, an absent one under "Unassigned" (an empty
    // name is a group of its own); groups in code-point order of their
    // keys after composition, entries in the order given.
    static QList<Group> groupByPrinter(const QList<QBPrintQueueEntry*>& pending);
    static QString unassignedKey();

    // Null when nothing is selected or the entry is gone for good.
    QBPrintQueueEntry* selectedEntry() const;
    bool isSelected(const QBPrintQueueEntry* entry) const;
    void select(QBPrintQueueEntry* entry);

    bool isInFlight(const QBPrintQueueEntry* entry) const;
    // Some entry of the group is not already on its way to a print server.
    bool canPrintGroup(const Group& group) const;

    // Prints the group and tells how many labels went out: at once for a
    // printer on this machine, once the server took the job for a printer
    // on a print server.
    void printGroup(const QString& printer);
    void printEntry(QBPrintQueueEntry* entry);
    // Stores the entry as skipped; a failed save says so and leaves it pending.
    void skip(QBPrintQueueEntry* entry);
    // Removes the printed entries for good and says so once they are.
    void clearPrinted();

Q_SIGNALS:
    // The entries, their groups or the printed count changed.
    void entriesChanged();
    void selectionChanged();
    // Entries went to a print server or came back; the print buttons follow.
    void inFlightChanged();

private:
    // What a print server's refusal tells the user: the server's own
    // message, and the printer it suggests for a label of another size.
    static QString refusalMessage(const PrintQueueService::ServerJobResult& result);
    void onObjectsChanged(const ChangeSet& changes);
    void onServerJobFinished(const PrintQueueService::ServerJobResult& result);
    void announcePrinting(int labels);
    void reload();
    void print(const QList<QBPrintQueueEntry*>& entries, bool announce);

    ModelContext& m_context;
    PrintQueueService& m_printQueue;
    ToastManager& m_toasts;
    QList<QBPrintQueueEntry*> m_pending;
    int m_printedCount = 0;
    QList<Group> m_groups;
    PersistentIdentifier m_selected;
    // Print-server printers whose Print All waits for the server's answer,
    // with how many such answers are awaited.
    QHash<QString, int> m_awaitedAnnouncements;
};
