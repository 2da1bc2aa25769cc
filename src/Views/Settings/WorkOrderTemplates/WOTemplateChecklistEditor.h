#pragma once

#include <QList>
#include <QUuid>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class WOTemplateFormModel;

// The template form's checklist lines: a label, whether the line carries a
// notes field, and a remove button each, then "Add Checklist Item".
class WOTemplateChecklistEditor : public QWidget {
    Q_OBJECT

public:
    explicit WOTemplateChecklistEditor(WOTemplateFormModel& model, QWidget* parent = nullptr);

    struct Row {
        QUuid id;
        QLineEdit* label;
        QCheckBox* hasTextField;
        QLabel* textFieldMark;
        QToolButton* remove;
    };
    const QList<Row>& rows() const { return m_rows; }
    QPushButton* addButton() const { return m_add; }

private:
    void rebuild();
    void refresh();

    WOTemplateFormModel& m_model;
    QVBoxLayout* m_lines;
    QList<Row> m_rows;
    QPushButton* m_add;
};
