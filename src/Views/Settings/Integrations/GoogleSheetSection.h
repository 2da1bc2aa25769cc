#pragma once

#include <QWidget>

class GoogleSheetsSettingsModel;
class QLabel;
class QLineEdit;
class QToolButton;

// The spreadsheet and its inventory tab: the field taking the sheet's id
// or its web address, "Open in browser" and the id read from an address
// while the text names the web host, and the tab's name. Each edit is
// saved as typed.
class GoogleSheetSection : public QWidget {
    Q_OBJECT

public:
    explicit GoogleSheetSection(GoogleSheetsSettingsModel& model, QWidget* parent = nullptr);

    QLineEdit* sheetField() const { return m_sheetField; }
    QToolButton* openInBrowserButton() const { return m_openInBrowser; }
    QLabel* sheetIdLabel() const { return m_sheetId; }
    QLineEdit* tabNameField() const { return m_tabName; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    GoogleSheetsSettingsModel& m_model;
    QLineEdit* m_sheetField = nullptr;
    QToolButton* m_openInBrowser = nullptr;
    QLabel* m_sheetId = nullptr;
    QLineEdit* m_tabName = nullptr;
};
