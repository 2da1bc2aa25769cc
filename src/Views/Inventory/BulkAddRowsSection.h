#pragma once

#include <QGroupBox>
#include <QList>
#include <QUuid>

class BulkAddItemsModel;
class QLabel;
class QVBoxLayout;
class QWidget;

// "Items to Add": one line of name, quantity and unit cost per item, "Add
// Row", and while any line has a name, how many items, units and how much
// money the sheet is about to add.
class BulkAddRowsSection : public QGroupBox {
    Q_OBJECT

public:
    explicit BulkAddRowsSection(BulkAddItemsModel& model, QWidget* parent = nullptr);

private:
    QWidget* buildRow(const QUuid& id);
    void refresh();

    BulkAddItemsModel& m_model;
    QVBoxLayout* m_rowsLayout;
    QList<QWidget*> m_rowWidgets;
    QList<QUuid> m_shownIds;
    QWidget* m_summary;
    QLabel* m_summaryText;
    QLabel* m_totalText;
};
