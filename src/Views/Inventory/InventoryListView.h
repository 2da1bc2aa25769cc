#pragma once

#include "Views/Inventory/InventoryFormModel.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class InventoryListModel;
class InventoryPagingFooter;
class InventoryTableView;
class ModelContext;
class PageHeader;
class QButtonGroup;
class QLineEdit;

class QPushButton;

// The Inventory area: its own top row with the search field, the page
// header, the Products / Internal tabs, the table of one page of items and
// the paging footer. The list's logic is InventoryListModel's; this screen
// lays it out and opens what the rows ask for (the item form to edit, the
// delete confirmation).
class InventoryListView : public QWidget {
    Q_OBJECT

public:
    explicit InventoryListView(ModelContext& context, QWidget* parent = nullptr,
                               InventoryFormServices services = InventoryFormServices::shared());

    InventoryListModel& model() const { return *m_model; }
    QLineEdit* searchField() const { return m_search; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* tabButton(int tab) const;
    InventoryTableView* table() const { return m_table; }
    InventoryPagingFooter* pagingFooter() const { return m_footer; }
    // The delete confirmation while it is open.
    QMessageBox* deleteAlert() const { return m_deleteAlert; }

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
    void openEditForm();
    void retranslate();

    InventoryListModel* m_model;
    QLineEdit* m_search = nullptr;
    QPushButton* m_print = nullptr;
    PageHeader* m_header = nullptr;
    QButtonGroup* m_tabs = nullptr;
    InventoryTableView* m_table = nullptr;
    InventoryPagingFooter* m_footer = nullptr;
    QPointer<QMessageBox> m_deleteAlert;
};
