#pragma once

#include "Views/Inventory/InventoryColumn.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Inventory/InventorySheetKind.h"
#include "Views/Shared/FileDialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class FloatingDetailPanel;
class FloatingFormPanel;
class InlineQuantityEditor;
class InventoryCSVActions;
class InventoryListModel;
class InventorySelectionBar;
class NamePrompt;
class InventoryPagingFooter;
class InventoryTableView;
class ModelContext;
class PageHeader;
class QButtonGroup;
class QAction;
class QDialog;
class QLineEdit;
class QPushButton;
class QToolButton;

// The Inventory area: its own top row with the search field and the
// toolbar items, the page header, the Products / Internal tabs, the table of
// one page of items and the paging footer. The list's logic is
// InventoryListModel's; this screen lays it out and shows what the model
// holds: the floating detail panel, the edit and add form panels (later ones
// on top), the sheet of activeSheet, the quantity editor and the delete
// confirmation.
class InventoryListView : public QWidget {
    Q_OBJECT

public:
    explicit InventoryListView(ModelContext& context, QWidget* parent = nullptr,
                               InventoryFormServices services = InventoryFormServices::shared(),
                               FileDialogs& dialogs = FileDialogs::shared());

    InventoryListModel& model() const { return *m_model; }
    QLineEdit* searchField() const { return m_search; }
    // The CSV menu's "Print".
    QAction* printAction() const { return m_print; }
    QPushButton* tabButton(int tab) const;
    InventoryTableView* table() const { return m_table; }
    InventoryPagingFooter* pagingFooter() const { return m_footer; }
    // The delete confirmation while it is open.
    QMessageBox* deleteAlert() const { return m_deleteAlert; }
    FloatingDetailPanel* detailPanel() const;
    FloatingFormPanel* editFormPanel() const;
    FloatingFormPanel* addFormPanel() const;
    QDialog* sheet() const { return m_sheet; }
    InlineQuantityEditor* quantityEditor() const;
    InventorySelectionBar* selectionBar() const { return m_selectionBar; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    QToolButton* columnsButton() const { return m_columns; }
    // The "New Component Field" alert while it is open.
    NamePrompt* newComponentFieldPrompt() const;
    QToolButton* csvButton() const { return m_csv; }
    // The "CSV Import" alert while it is open.
    QMessageBox* importAlert() const { return m_importAlert; }
    QPushButton* quickAddButton() const { return m_quickAdd; }
    QToolButton* addItemButton() const { return m_addItem; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildTopRow();
    QWidget* buildTabs();
    void connectTable();
    void showPage();
    void showDeleteAlert();
    void buildColumnsMenu();
    void refreshMarks();
    void refreshColumnChecks();
    void showNewComponentFieldPrompt();
    void buildCSVMenu();
    void showImportAlert();
    QDialog* buildImportSheet(SheetKind kind);
    void buildAddMenu();
    void showDetailPanel();
    void showEditPanel();
    void showAddPanel();
    FloatingFormPanel* openFormPanel(InventoryFormArguments arguments, const std::function<void()>& close);
    void stackPanels();
    void showSheet();
    void showQuantityEditor();
    void retranslate();

    InventoryListModel* m_model;
    QLineEdit* m_search = nullptr;
    QAction* m_print = nullptr;
    PageHeader* m_header = nullptr;
    QButtonGroup* m_tabs = nullptr;
    InventoryTableView* m_table = nullptr;
    InventoryPagingFooter* m_footer = nullptr;
    QPointer<QMessageBox> m_deleteAlert;
    InventorySelectionBar* m_selectionBar = nullptr;
    QPushButton* m_selectAll = nullptr;
    QToolButton* m_columns = nullptr;
    QList<std::pair<QAction*, ColumnID>> m_columnActions;
    QAction* m_resetColumns = nullptr;
    QAction* m_newField = nullptr;
    QPointer<NamePrompt> m_fieldPrompt;
    InventoryCSVActions* m_csvActions = nullptr;
    QToolButton* m_csv = nullptr;
    QAction* m_exportCSV = nullptr;
    QAction* m_importCSV = nullptr;
    QAction* m_downloadTemplate = nullptr;
    QPointer<QMessageBox> m_importAlert;
    QPushButton* m_quickAdd = nullptr;
    QToolButton* m_addItem = nullptr;
    QAction* m_addProduct = nullptr;
    QAction* m_addComponent = nullptr;
    QAction* m_bulkAdd = nullptr;
    QPointer<FloatingDetailPanel> m_detailPanel;
    QPointer<FloatingFormPanel> m_editPanel;
    QPointer<FloatingFormPanel> m_addPanel;
    QPointer<QDialog> m_sheet;
    QPointer<InlineQuantityEditor> m_quantityEditor;
    QRect m_quantityCell;
};
