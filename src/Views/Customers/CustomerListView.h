#pragma once

#include "Views/Shared/CSVColumnMappingView.h"
#include "Views/Shared/FileDialogs.h"
#include "Views/Shared/ToastManager.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class CustomerCSVActions;
class CustomerListModel;
class CustomerTableView;
class ModelContext;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The Customers area: search, the "CSV" menu and "Add Customer" in the top
// row, the bulk bar while rows are selected, and the customer table. The
// customer form, the detail, the column mapping and the alerts open as
// sheets over it. A customer chosen on the dashboard opens in its detail
// when the screen comes on screen.
class CustomerListView : public QWidget {
    Q_OBJECT

public:
    explicit CustomerListView(ModelContext& context, FileDialogs& dialogs = FileDialogs::shared(),
                              ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    QString title() const;
    CustomerListModel& model() const { return *m_model; }
    QLineEdit* searchField() const { return m_search; }
    QToolButton* csvButton() const { return m_csv; }
    QAction* printAction() const { return m_print; }
    QToolButton* addButton() const { return m_add; }
    QWidget* bulkBar() const { return m_bulkBar; }
    QLabel* bulkCount() const { return m_bulkCount; }
    QPushButton* exportSelectedButton() const { return m_exportSelected; }
    QPushButton* bulkDeleteButton() const { return m_bulkDelete; }
    QPushButton* clearSelectionButton() const { return m_clearSelection; }
    CustomerTableView* table() const { return m_table; }
    QDialog* detailSheet() const { return m_detailSheet; }
    QDialog* formSheet() const { return m_formSheet; }
    CSVColumnMappingView* mappingSheet() const { return m_mappingSheet; }
    QMessageBox* openAlert() const { return m_alert; }
    QMessageBox* importAlert() const { return m_importAlert; }

    // The bulk bar's "Delete", asking first.
    void askBulkDelete();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTopRow(ModelContext& context);
    QWidget* buildBulkBar();
    void refreshBulkBar();
    // Opens or closes the detail and form sheets and the delete confirmation as the model asks.
    void syncSheets();
    void openForm(QDialog* sheet, std::function<void()> onClosed);
    void syncMappingSheet();
    void showImportResult();

    CustomerListModel* m_model;
    ToastManager& m_toasts;
    CustomerCSVActions* m_csvActions;
    QLineEdit* m_search = nullptr;
    QToolButton* m_csv = nullptr;
    QAction* m_print = nullptr;
    QToolButton* m_add = nullptr;
    QWidget* m_bulkBar = nullptr;
    QLabel* m_bulkCount = nullptr;
    QPushButton* m_exportSelected = nullptr;
    QPushButton* m_bulkDelete = nullptr;
    QPushButton* m_clearSelection = nullptr;
    CustomerTableView* m_table = nullptr;
    QPointer<QDialog> m_detailSheet;
    QPointer<QDialog> m_formSheet;
    QPointer<CSVColumnMappingView> m_mappingSheet;
    QPointer<QMessageBox> m_alert;
    QPointer<QMessageBox> m_importAlert;
};
