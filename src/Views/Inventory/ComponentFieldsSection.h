#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>

class InventoryFormModel;
class QLabel;
class QVBoxLayout;

// The item form's "Component Details": a row per component field. Fields
// whose name speaks of a date get a date picker with a clear button; the
// others a text field, shown as a link while the value is a web address and
// not being edited. "Add Field" creates a field on the spot.
class ComponentFieldsSection : public QGroupBox {
    Q_OBJECT

public:
    explicit ComponentFieldsSection(InventoryFormModel& model, QWidget* parent = nullptr);

    void openNewFieldPrompt();

private:
    enum class RowKind { Date, Text, Link };
    struct Row {
        QString fieldName;
        RowKind kind;
        QWidget* widget;
    };

    RowKind kindOf(const QString& fieldName) const;
    void refresh();
    void rebuildRows();
    QWidget* dateRow(const QString& fieldName);
    QWidget* textRow(const QString& fieldName);
    QWidget* linkRow(const QString& fieldName);
    void refreshRow(const Row& row);

    InventoryFormModel& m_model;
    QLabel* m_emptyText;
    QVBoxLayout* m_rowsLayout;
    QList<Row> m_rows;
};
