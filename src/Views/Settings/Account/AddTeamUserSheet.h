#pragma once

#include <QWidget>

class AdminSettingsModel;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class SegmentedPicker;

// The "Add User" sheet of the team screen: e-mail address, display name and
// role, the failure of the last add in red, and Cancel and Add User. It
// shows and edits the screen model's sheet fields.
class AddTeamUserSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 400;

    explicit AddTeamUserSheet(AdminSettingsModel& model, QWidget* parent = nullptr);

    static QDialog* present(QWidget* parent, AdminSettingsModel& model);

    QLineEdit* emailField() const { return m_email; }
    QLineEdit* nameField() const { return m_name; }
    SegmentedPicker* rolePicker() const { return m_role; }
    QLabel* errorText() const { return m_error; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* addButton() const { return m_add; }

private:
    void refresh();

    AdminSettingsModel& m_model;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_name = nullptr;
    SegmentedPicker* m_role = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_add = nullptr;
};
