#pragma once

#include "Views/Settings/Integrations/CloudSyncSettingsModel.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class CloudSyncActivitySections;
class ColorDot;
class DisclosureGroup;
class ModelContext;
class QCheckBox;
class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class SegmentedPicker;

// Settings → "Cloud Sync": the master switch; while it is on, the
// connection status and its test, the automatic schedule, the record types
// that sync, manual sync and the pull preview, the last result, retries and
// queue, and conflict handling. Presents the pull preview and the conflict
// sheet when the sync manager asks for them. There is no save button: every
// change is stored at once.
class CloudSyncSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit CloudSyncSettingsView(ModelContext& context,
                                   CloudSyncSettingsModel::Services services = CloudSyncSettingsModel::Services::shared(),
                                   QWidget* parent = nullptr);

    CloudSyncSettingsModel& model() const { return *m_model; }
    QCheckBox* enableSwitch() const { return m_enable; }
    QLabel* enableHint() const { return m_hint; }
    // Everything below the master switch, shown while it is on.
    QWidget* enabledSections() const { return m_enabledSections; }
    QLabel* statusLine() const { return m_status; }
    ColorDot* statusDot() const { return m_dot; }
    QPushButton* testButton() const { return m_test; }
    QLabel* testResult() const { return m_testResult; }
    QCheckBox* autoSyncSwitch() const { return m_autoSync; }
    QWidget* frequencyRow() const { return m_frequencyRow; }
    SegmentedPicker* frequencyPicker() const { return m_frequency; }
    DisclosureGroup* selectiveSync() const { return m_selectiveSync; }
    QCheckBox* recordTypeSwitch(const QString& key) const { return m_recordTypes.value(key); }
    CloudSyncActivitySections* activity() const { return m_activity; }
    // The sheet open now; null when none is.
    QDialog* previewSheet() const { return m_previewSheet; }
    QDialog* conflictSheet() const { return m_conflictSheet; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildEnableSection();
    QWidget* buildStatusSection(QWidget* parent);
    QWidget* buildAutoSyncSection(QWidget* parent);
    QWidget* buildSelectiveSyncSection(QWidget* parent);
    void refresh();
    void presentPreview();
    void presentConflicts();

    CloudSyncSettingsModel* m_model;
    QCheckBox* m_enable = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_enabledSections = nullptr;
    ColorDot* m_dot = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_test = nullptr;
    QProgressBar* m_testing = nullptr;
    QLabel* m_testResult = nullptr;
    QCheckBox* m_autoSync = nullptr;
    QWidget* m_frequencyRow = nullptr;
    SegmentedPicker* m_frequency = nullptr;
    DisclosureGroup* m_selectiveSync = nullptr;
    QHash<QString, QCheckBox*> m_recordTypes;
    CloudSyncActivitySections* m_activity = nullptr;
    QPointer<QDialog> m_previewSheet;
    QPointer<QDialog> m_conflictSheet;
};
