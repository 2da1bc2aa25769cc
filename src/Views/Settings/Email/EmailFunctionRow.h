#pragma once

#include "Views/Settings/Email/EmailSettingsModel.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class SegmentedPicker;

// One e-mail function in the e-mail settings: its switch (none for the
// manual e-mail), delivery method, format and the way to its template.
// Every control writes at once through the model and shows what is stored.
class EmailFunctionRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMethodMaxWidth = 200;
    static constexpr int kFormatMaxWidth = 160;

    EmailFunctionRow(EmailSettingsModel& model, const EmailSettingsModel::FunctionRow& row, QWidget* parent = nullptr);

    EmailFunction function() const { return m_function; }
    // Null for the manual e-mail.
    QCheckBox* enabledSwitch() const { return m_switch; }
    SegmentedPicker* methodPicker() const { return m_method; }
    SegmentedPicker* formatPicker() const { return m_format; }
    QPushButton* editTemplateButton() const { return m_editTemplate; }

    void refresh();

Q_SIGNALS:
    void editTemplate(EmailFunction function);

private:
    EmailSettingsModel& m_model;
    EmailFunction m_function;
    QCheckBox* m_switch = nullptr;
    SegmentedPicker* m_method;
    SegmentedPicker* m_format;
    QPushButton* m_editTemplate;
};
