#pragma once

#include "Views/Settings/Printing/PrinterAssignmentModel.h"

#include <QFrame>

#include <optional>

class QBLabelTemplate;
class QComboBox;
class QLabel;

// One label size of the printer assignment screen: its name and dimensions,
// an arrow and the picker of its printer. The picker shows the stored choice;
// a stored printer that no choice offers leaves it showing nothing.
class PrinterAssignmentRow : public QFrame {
    Q_OBJECT

public:
    static constexpr int kPickerWidth = 280;

    explicit PrinterAssignmentRow(QBLabelTemplate& labelSize, QWidget* parent = nullptr);

    QBLabelTemplate& labelSize() const { return m_labelSize; }
    QComboBox* picker() const { return m_picker; }
    QLabel* nameLabel() const { return m_name; }

    // Refills the picker when the choices changed and selects `stored`;
    // emits nothing.
    void showChoices(const QList<PrinterAssignmentModel::Choice>& choices, const std::optional<QString>& stored);

Q_SIGNALS:
    // The user picked a printer, or "Not assigned" (none).
    void picked(const std::optional<QString>& printerName);

private:
    QBLabelTemplate& m_labelSize;
    QLabel* m_name;
    QComboBox* m_picker;
    QList<PrinterAssignmentModel::Choice> m_choices;
};
