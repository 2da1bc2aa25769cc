#pragma once

#include "Services/CSVService.h"
#include "Views/Shared/CSVFileExchange.h"

#include <QObject>

#include <optional>

class ModelContext;
class QBInventoryItem;
class QWidget;

// What the inventory screen's CSV menu does: export the listed items, save
// the import template, and import a file: the header check (with the
// column-mapping sheet for unknown headers), the classification analysis
// (with the approval sheet for new categories, subcategories and types),
// then the import, run apart from the main context with its progress shown.
// Each import ends with a message in the "CSV Import" alert.
class InventoryCSVActions : public QObject {
    Q_OBJECT

public:
    InventoryCSVActions(QWidget* window, ModelContext& context, FileDialogs& dialogs = FileDialogs::shared(),
                        ToastManager& toasts = ToastManager::shared(),
                        ErrorReportingService& reports = ErrorReportingService::shared(), QObject* parent = nullptr);

    // "inventory_export.csv": the items as the list shows them.
    void exportItems(const QList<QBInventoryItem*>& items);
    // "inventory_template.csv": the header line alone.
    void saveTemplate();
    // Opens a file and imports it; a cancelled or unreadable file does nothing more.
    void importCSV();
    void attemptInventoryImport(const QString& csv);

    // "Imported 12 items.", "Import failed: …" or "CSV file is empty.".
    const std::optional<QString>& importResultMessage() const { return m_importResultMessage; }
    // Whether the alert is shown over the window when a message comes (tests turn it off).
    void setShowsAlert(bool shows) { m_showsAlert = shows; }

Q_SIGNALS:
    void importResultChanged();

private:
    void runHierarchyAnalysis(const CSVService::Table& table, const std::optional<CSVService::ColumnMapping>& mapping);
    void runImport(const QList<CSVRowMap>& rows, const QSet<QString>& categories, const QSet<QString>& subcategories,
                   const QSet<QString>& types);
    void finish(const QString& message);

    QWidget* m_window;
    ModelContext& m_context;
    CSVFileExchange m_files;
    std::optional<QString> m_importResultMessage;
    bool m_showsAlert = true;
};
