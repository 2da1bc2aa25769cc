#pragma once

#include "Models/CustomFieldType.h"

#include <QList>
#include <QUuid>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class WOTemplateFormModel;

// The template form's custom fields: a label, a type and a remove button
// each, and for a select field its comma-separated options; then "Add
// Custom Field". The options are read on every keystroke and shown in
// their tidied form once the field loses focus.
class WOTemplateFieldsEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTypePickerWidth = 120;

    explicit WOTemplateFieldsEditor(WOTemplateFormModel& model, QWidget* parent = nullptr);

    struct Block {
        QUuid id;
        QLineEdit* label;
        QComboBox* type;
        QToolButton* remove;
        QLineEdit* options;
    };
    const QList<Block>& blocks() const { return m_blocks; }
    QPushButton* addButton() const { return m_add; }

private:
    void rebuild();
    void refresh();

    WOTemplateFormModel& m_model;
    QVBoxLayout* m_fields;
    QList<Block> m_blocks;
    QPushButton* m_add;
};
