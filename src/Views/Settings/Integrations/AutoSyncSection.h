#pragma once

#include <QWidget>

class ProviderSettingsModel;
class QCheckBox;
class QComboBox;
class QLabel;

// "Auto-Sync": the provider's automatic sync and, while it is on, how often
// it runs. A stored frequency none of the four choices is marks none and
// stays stored until one is picked.
class AutoSyncSection : public QWidget {
    Q_OBJECT

public:
    explicit AutoSyncSection(ProviderSettingsModel& model, QWidget* parent = nullptr);

    QCheckBox* enableSwitch() const { return m_enable; }
    // Hidden while automatic sync is off.
    QWidget* frequencyRow() const { return m_frequencyRow; }
    QComboBox* frequencyPicker() const { return m_frequency; }

private:
    void refresh();

    ProviderSettingsModel& m_model;
    QCheckBox* m_enable = nullptr;
    QWidget* m_frequencyRow = nullptr;
    QComboBox* m_frequency = nullptr;
};
