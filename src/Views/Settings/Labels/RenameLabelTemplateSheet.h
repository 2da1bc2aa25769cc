#pragma once

#include <QWidget>

class LabelTemplatesSettingsModel;
class QDialog;
class QLineEdit;
class QPushButton;

// The "Rename Template" sheet: one field holding the size's new name. It
// shows and edits the screen model's rename text.
class RenameLabelTemplateSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{350, 150};

    explicit RenameLabelTemplateSheet(LabelTemplatesSettingsModel& model, QWidget* parent = nullptr);

    static QDialog* present(QWidget* parent, LabelTemplatesSettingsModel& model);

    QLineEdit* nameField() const { return m_name; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* saveButton() const { return m_save; }

private:
    void refresh();

    LabelTemplatesSettingsModel& m_model;
    QLineEdit* m_name;
    QPushButton* m_cancel;
    QPushButton* m_save;
};
