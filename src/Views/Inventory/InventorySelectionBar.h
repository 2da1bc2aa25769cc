#pragma once

#include <QPointer>
#include <QWidget>

class InventoryListModel;
class QLabel;
class QMessageBox;
class QPushButton;

// The bar under the table while items are marked: how many, the hint on
// marking rows, and Select All / Deselect All, "Edit Selected", "Delete
// Selected" (after a confirmation whose default is Cancel) and "Clear". It
// shows itself while the model has marks.
class InventorySelectionBar : public QWidget {
    Q_OBJECT

public:
    InventorySelectionBar(InventoryListModel& model, QWidget* parent = nullptr);

    QLabel* countLabel() const { return m_count; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* clearButton() const { return m_clear; }
    // The confirmation of "Delete Selected" while it is open.
    QMessageBox* bulkDeleteAlert() const { return m_alert; }

    void refresh();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();
    void askBulkDelete();

    InventoryListModel& m_model;
    QLabel* m_count;
    QLabel* m_hint;
    QPushButton* m_selectAll;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QPushButton* m_clear;
    QPointer<QMessageBox> m_alert;
};
