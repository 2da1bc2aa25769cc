#pragma once

#include <QWidget>

class DymoImportModel;
class LabelDesignsSettingsModel;
class QComboBox;
class QDialog;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Import .dymo Label" sheet: the new design's name, its label size
// (with a search over the sizes and a note when the size was not made for
// the file's model), and a summary of what the file holds.
class DymoImportSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kMinimumSize{450, 350};
    static constexpr QSize kPreferredSize{540, 480};

    DymoImportSheet(DymoImportModel& model, LabelDesignsSettingsModel& screen, QWidget* parent = nullptr);

    static QDialog* present(QWidget* parent, DymoImportModel& model, LabelDesignsSettingsModel& screen);

    QLineEdit* nameField() const { return m_name; }
    QComboBox* templatePicker() const { return m_template; }
    QLineEdit* searchField() const { return m_search; }
    // Null while no note is due.
    QLabel* warning() const;
    // The value of the summary row under this title; null when the row is absent.
    QLabel* summaryValue(const QString& title) const;
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* importButton() const { return m_import; }

private:
    QWidget* buildWarning(QWidget* parent);
    void refresh();
    void refreshSummary();

    DymoImportModel& m_model;
    QLineEdit* m_name;
    QComboBox* m_template;
    QLineEdit* m_search;
    QWidget* m_warningRow = nullptr;
    QLabel* m_warningText = nullptr;
    QGroupBox* m_summary;
    QFormLayout* m_summaryRows;
    QPushButton* m_cancel;
    QPushButton* m_import;
};
