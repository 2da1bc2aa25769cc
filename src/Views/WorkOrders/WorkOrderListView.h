#pragma once

#include "Models/WorkOrderStatus.h"
#include "Services/Email/EmailService.h"
#include "Views/Shared/FileDialogs.h"
#include "Views/WorkOrders/CompletionEmailSheet.h"
#include "Views/WorkOrders/SignatureCaptureOpener.h"
#include "Views/WorkOrders/WorkOrderCsv.h"
#include "Views/WorkOrders/WorkOrderPrintSheetOpener.h"

#include "Views/WorkOrders/WorkOrderFormMode.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class EmptyStateView;
class QBWorkOrderTemplate;
class QDialog;
class ModelContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;
class WorkOrderColumnView;
class WorkOrderListModel;
class WorkOrderTableView;

// The Work Orders area: search, "Templates" and "Create Work Order" in the
// top row, the status chips with the template and view pickers, the bulk
// bar while table rows are selected, and the board, the table or the empty
// state. The work-order form, the detail, the print sheet and the template
// manager open as sheets over it.
class WorkOrderListView : public QWidget {
    Q_OBJECT

public:
    explicit WorkOrderListView(ModelContext& context, EmailSender& email = EmailService::shared(),
                               WorkOrderCsv& csv = WorkOrderCsv::shared(),
                               FileDialogs& dialogs = FileDialogs::shared(),
                               WorkOrderPrintSheetOpener& printSheet = WorkOrderPrintSheetOpener::shared(),
                               SignatureCaptureOpener& signature = SignatureCaptureOpener::shared(),
                               QWidget* parent = nullptr);

    QString title() const;
    WorkOrderListModel& model() const { return *m_model; }
    QLineEdit* searchField() const { return m_search; }
    QToolButton* templatesButton() const { return m_templates; }
    QToolButton* createButton() const { return m_create; }
    QComboBox* templatePicker() const { return m_templatePicker; }
    QList<QPushButton*> statusChips() const { return m_chips; }
    QWidget* bulkBar() const { return m_bulkBar; }
    QLabel* bulkCount() const { return m_bulkCount; }
    QStackedWidget* content() const { return m_content; }
    EmptyStateView* emptyState() const { return m_empty; }
    QList<WorkOrderColumnView*> columns() const { return m_columns; }
    WorkOrderTableView* table() const { return m_table; }
    CompletionEmailSheet* completionSheet() const { return m_completionSheet; }
    QMessageBox* openAlert() const { return m_alert; }
    QDialog* detailSheet() const { return m_detailSheet; }
    QDialog* formSheet() const { return m_formSheet; }
    QDialog* templateManager() const { return m_templateManager; }

    // The bulk bar's actions, each asking first.
    void askBulkStatus(WorkOrderStatus status);
    void askBulkDelete();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTopRow(ModelContext& context);
    QWidget* buildFilterRow();
    QWidget* buildBulkBar();
    QWidget* buildBoard();
    void rebuildTemplateMenus();
    void refreshList();
    void refreshChips();
    void refreshBulkBar();
    void refreshPresentation();
    void chooseImportFile();
    void showImportResult();
    void showAlert(QMessageBox* alert);
    // Opens or closes the detail and form sheets as the model asks.
    void syncSheets();
    void openForm(WorkOrderFormMode mode, QBWorkOrderTemplate* initialTemplate, std::function<void()> onClosed);
    // "Work Order Templates": the templates screen with "Done".
    void openTemplateManager();

    WorkOrderListModel* m_model;
    FileDialogs& m_dialogs;
    EmailSender& m_email;
    WorkOrderPrintSheetOpener& m_printSheet;
    SignatureCaptureOpener& m_signature;
    QLineEdit* m_search;
    QToolButton* m_templates;
    QToolButton* m_create;
    QList<QPushButton*> m_chips;
    QComboBox* m_templatePicker;
    QToolButton* m_kanbanButton;
    QToolButton* m_listButton;
    QWidget* m_bulkBar;
    QLabel* m_bulkCount;
    QStackedWidget* m_content;
    EmptyStateView* m_empty = nullptr;
    QWidget* m_board;
    QList<WorkOrderColumnView*> m_columns;
    WorkOrderTableView* m_table;
    QPointer<CompletionEmailSheet> m_completionSheet;
    QPointer<QMessageBox> m_alert;
    QPointer<QDialog> m_detailSheet;
    QPointer<QDialog> m_formSheet;
    QPointer<QDialog> m_templateManager;
};
