#pragma once

#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

struct ChangeSet;
class ModelContext;
class PrintServerService;
class QBLabelTemplate;
class QBPrinterAssignment;
class SystemPrinters;

// The state of the printer assignment screen: the live label sizes and
// their assignments, the printers of this machine (read when the screen is
// shown and on Refresh) and those the print servers report. A pick is saved
// at once; a failed save says so and leaves the stored choice as it was.
class PrinterAssignmentModel : public QObject {
    Q_OBJECT

public:
    // One entry of a row's picker: "Not assigned", a heading that cannot be
    // chosen, or a printer under the identifier an assignment stores.
    struct Choice {
        enum class Kind { NotAssigned, Heading, Printer };
        Kind kind;
        QString text;
        QString printerName;

        bool operator==(const Choice&) const = default;
    };

    PrinterAssignmentModel(ModelContext& context, SystemPrinters& systemPrinters, PrintServerService& printServers,
                           ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    // Every label size not deleted, by name.
    const QList<QBLabelTemplate*>& templates() const { return m_templates; }
    // This machine's printers by code point, as last read.
    const QStringList& systemPrinters() const { return m_systemPrinters; }
    bool hasAnyPrinters() const;
    QList<Choice> choices() const;

    // The size's live assignment; of several, the one whose printer name
    // sorts first. Null when it has none.
    QBPrinterAssignment* assignment(const QBLabelTemplate& labelSize) const;

    // Reads this machine's printers again.
    void loadSystemPrinters();
    // The same, then says so.
    void refreshPrinters();
    // A printer identifier, or none for "Not assigned". False when the save
    // failed: then the stored choice stands.
    bool assign(QBLabelTemplate& labelSize, const std::optional<QString>& printerName);

Q_SIGNALS:
    void templatesChanged();
    void assignmentsChanged();
    // The choices of the pickers changed.
    void printersChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void reloadTemplates();
    void reloadAssignments();

    ModelContext& m_context;
    SystemPrinters& m_systemPrinterSource;
    PrintServerService& m_printServers;
    ToastManager& m_toasts;
    QList<QBLabelTemplate*> m_templates;
    QList<QBPrinterAssignment*> m_assignments;
    QStringList m_systemPrinters;
};
