#pragma once

#include "Views/Shared/CSVFileExchange.h"

#include <QObject>

class InventoryListModel;
class QBInventoryItem;
class QWidget;

// The file side of the inventory screen's CSV menu: export the listed
// items, save the import template, and open a file to import. The import
// itself is the screen model's (InventoryListModel::attemptInventoryImport);
// these actions give it a runner that shows the import's progress over the
// window.
class InventoryCSVActions : public QObject {
    Q_OBJECT

public:
    InventoryCSVActions(QWidget* window, InventoryListModel& model, FileDialogs& dialogs = FileDialogs::shared(),
                        ToastManager& toasts = ToastManager::shared(),
                        ErrorReportingService& reports = ErrorReportingService::shared(), QObject* parent = nullptr);

    // "inventory_export.csv": the items in the order given.
    void exportItems(const QList<QBInventoryItem*>& items);
    // "inventory_template.csv": the header line alone.
    void saveTemplate();
    // Opens a file and imports it; a cancelled one does nothing more, one
    // that cannot be read or is refused says why.
    void importCSV();

private:
    InventoryListModel& m_model;
    CSVFileExchange m_files;
};
