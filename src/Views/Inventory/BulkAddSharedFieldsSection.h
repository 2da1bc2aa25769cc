#pragma once

#include <QGroupBox>
#include <QList>

class BulkAddItemsModel;
class QLabel;
class QVBoxLayout;
class QWidget;

// "Shared Component Fields": a switch per component field and, while it is
// on, the value every created component receives (a date picker for fields
// whose name speaks of a date), and "Add Field".
class BulkAddSharedFieldsSection : public QGroupBox {
    Q_OBJECT

public:
    explicit BulkAddSharedFieldsSection(BulkAddItemsModel& model, QWidget* parent = nullptr);

private:
    void rebuildRows();
    void refresh();

    BulkAddItemsModel& m_model;
    QLabel* m_emptyText;
    QVBoxLayout* m_rowsLayout;
    QList<QWidget*> m_rows;
};
