#pragma once

#include <QWidget>

class PrintServerSettingsModel;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The "Add Print Server" sheet: a display name, a host and a port, the
// outcome of a connection test, and Cancel, Test Connection and Add. It
// shows and edits the screen model's sheet fields.
class AddPrintServerSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 420;

    explicit AddPrintServerSheet(PrintServerSettingsModel& model, QWidget* parent = nullptr);

    static QDialog* present(QWidget* parent, PrintServerSettingsModel& model);

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* hostField() const { return m_host; }
    QLineEdit* portField() const { return m_port; }
    // Hidden while there is no outcome.
    QWidget* resultRow() const { return m_resultRow; }
    QLabel* resultText() const { return m_resultText; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* testButton() const { return m_test; }
    QPushButton* addButton() const { return m_add; }

private:
    void refresh();

    PrintServerSettingsModel& m_model;
    QLineEdit* m_name;
    QLineEdit* m_host;
    QLineEdit* m_port;
    QWidget* m_resultRow;
    QLabel* m_resultSymbol;
    QLabel* m_resultText;
    QPushButton* m_cancel;
    QPushButton* m_test;
    QProgressBar* m_testing;
    QPushButton* m_add;
};
