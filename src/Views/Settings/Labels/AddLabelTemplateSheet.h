#pragma once

#include <QWidget>

class DecimalField;
class LabelSizeOutline;
class LabelTemplatesSettingsModel;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

// The "Add Label Template" sheet: a preset from the Dymo or the other
// labels (one choice shared by both pickers) or a custom size, the name,
// the width and height in inches and an outline of the size. It shows and
// edits the screen model's add-form fields.
class AddLabelTemplateSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{500, 400};
    static constexpr qreal kPreviewTextSize = 8;

    explicit AddLabelTemplateSheet(LabelTemplatesSettingsModel& model, QWidget* parent = nullptr);

    static QDialog* present(QWidget* parent, LabelTemplatesSettingsModel& model);

    QComboBox* dymoPicker() const { return m_dymo; }
    // Null when there are no other labels to offer.
    QComboBox* otherPicker() const { return m_other; }
    QCheckBox* customSizeSwitch() const { return m_custom; }
    QLineEdit* nameField() const { return m_name; }
    DecimalField* widthField() const { return m_width; }
    DecimalField* heightField() const { return m_height; }
    LabelSizeOutline* preview() const { return m_preview; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* addButton() const { return m_add; }

private:
    QWidget* buildPresetSection(QWidget* parent);
    QWidget* buildDetailsSection(QWidget* parent);
    void refresh();

    LabelTemplatesSettingsModel& m_model;
    QComboBox* m_dymo = nullptr;
    QComboBox* m_other = nullptr;
    QCheckBox* m_custom = nullptr;
    QLineEdit* m_name = nullptr;
    DecimalField* m_width = nullptr;
    DecimalField* m_height = nullptr;
    LabelSizeOutline* m_preview = nullptr;
    QPushButton* m_cancel;
    QPushButton* m_add;
};
