#pragma once

#include "Views/Shared/CSVFileExchange.h"

#include <QObject>

class CustomerListModel;
class QWidget;

// The file side of the Customers screen's CSV functions: export the listed
// or the selected customers, save the import template, and open a file to
// import. The import itself is the screen model's
// (CustomerListModel::attemptCustomerImport); these actions give it a runner
// that shows the import's progress over the window.
class CustomerCSVActions : public QObject {
    Q_OBJECT

public:
    CustomerCSVActions(QWidget* window, CustomerListModel& model, FileDialogs& dialogs = FileDialogs::shared(),
                       ToastManager& toasts = ToastManager::shared(),
                       ErrorReportingService& reports = ErrorReportingService::shared(), QObject* parent = nullptr);

    // "customers_export.csv": the listed customers, in their order.
    void exportListed();
    // "customers_selected_export.csv": the selected customers that are listed.
    void exportSelected();
    // "customers_template.csv": the header line alone.
    void saveTemplate();
    // Opens a file and imports it; a cancelled one does nothing more, one
    // that cannot be read or is refused says why.
    void importCSV();

private:
    CustomerListModel& m_model;
    CSVFileExchange m_files;
};
