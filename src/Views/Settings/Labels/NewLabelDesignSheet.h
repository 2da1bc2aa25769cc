#pragma once

#include <QWidget>

class LabelDesignsSettingsModel;
class LabelSizeOutline;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

// The "New Label Design" sheet: a name and a label size, with an outline of
// the chosen size. It shows and edits the screen model's new-design fields,
// so a sheet closed without Cancel opens again as it was left.
class NewLabelDesignSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{400, 300};

    explicit NewLabelDesignSheet(LabelDesignsSettingsModel& model, QWidget* parent = nullptr);

    static QDialog* present(QWidget* parent, LabelDesignsSettingsModel& model);

    QLineEdit* nameField() const { return m_name; }
    QComboBox* templatePicker() const { return m_template; }
    // Null until a label size is chosen.
    LabelSizeOutline* preview() const;
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* createButton() const { return m_create; }

private:
    void refresh();

    LabelDesignsSettingsModel& m_model;
    QLineEdit* m_name;
    QComboBox* m_template;
    QWidget* m_previewRow;
    LabelSizeOutline* m_preview;
    QPushButton* m_cancel;
    QPushButton* m_create;
};
