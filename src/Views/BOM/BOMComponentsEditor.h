#pragma once

#include <QHash>
#include <QUuid>
#include <QWidget>

class BOMFormModel;
class DecimalField;
class IconActionButton;
class LiveItemChoices;
class LiveItemPicker;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The "Components" section of the bill-of-materials form: one row per
// component with its item picker, quantity, line cost and remove button,
// then "Add Component". Rows are added and removed one by one, so a row
// being typed in keeps its focus while the others change. A quantity the
// form refuses (0 or less) is marked in the danger colour and says why.
class BOMComponentsEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr int kValueWidth = 80;
    // Set, true, on a quantity field while the form refuses its value.
    static constexpr const char* kRefusedProperty = "qbRefused";

    BOMComponentsEditor(BOMFormModel& model, LiveItemChoices& choices, QWidget* parent = nullptr);

    struct Row {
        QWidget* widget;
        LiveItemPicker* picker;
        DecimalField* quantity;
        QLabel* cost;
        IconActionButton* remove;
    };

    QPushButton* addButton() const { return m_add; }
    // The rows as they stand, in the form's order.
    QList<Row> rows() const;

private:
    void syncRows();
    Row buildRow(const QUuid& id);
    void refreshCosts();
    void markRefused(DecimalField* quantity, bool refused);

    BOMFormModel& m_model;
    LiveItemChoices& m_choices;
    QVBoxLayout* m_rowsLayout;
    QPushButton* m_add;
    QHash<QUuid, Row> m_rows;
};
