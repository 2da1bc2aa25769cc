#pragma once

#include <QWidget>

class CloudSyncSettingsModel;
class DisclosureGroup;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class SyncResultRow;

// The lower half of the cloud-sync settings: "Sync Now" and "Preview" with
// the step under way, the last result with the retry and queue lines, and
// conflict handling with the conflict history.
class CloudSyncActivitySections : public QWidget {
    Q_OBJECT

public:
    explicit CloudSyncActivitySections(CloudSyncSettingsModel& model, QWidget* parent = nullptr);

    QPushButton* syncButton() const { return m_sync; }
    QPushButton* previewButton() const { return m_preview; }
    QWidget* progressRow() const { return m_progressRow; }
    QLabel* operationLine() const { return m_operation; }
    SyncResultRow* lastResultRow() const { return m_resultRow; }
    QLabel* lastSyncLine() const { return m_lastSync; }
    QLabel* retryLine() const { return m_retry; }
    QWidget* queueRow() const { return m_queueRow; }
    QLabel* queueLine() const { return m_queue; }
    QCheckBox* manualResolutionSwitch() const { return m_manual; }
    // Hidden, with the button, while the conflict log is empty.
    DisclosureGroup* conflictHistory() const { return m_history; }
    QPushButton* clearHistoryButton() const { return m_clear; }
    // The history's rows as shown, newest first.
    QStringList historyLines() const;

    void refresh();

private:
    QWidget* buildManualSync();
    QWidget* buildLastSync();
    QWidget* buildConflicts();
    void refreshHistory();

    CloudSyncSettingsModel& m_model;
    QPushButton* m_sync = nullptr;
    QPushButton* m_preview = nullptr;
    QWidget* m_progressRow = nullptr;
    QLabel* m_operation = nullptr;
    QWidget* m_lastSyncSection = nullptr;
    SyncResultRow* m_resultRow = nullptr;
    QLabel* m_lastSync = nullptr;
    QLabel* m_retry = nullptr;
    QWidget* m_queueRow = nullptr;
    QLabel* m_queue = nullptr;
    QCheckBox* m_manual = nullptr;
    DisclosureGroup* m_history = nullptr;
    QVBoxLayout* m_historyRows = nullptr;
    QPushButton* m_clear = nullptr;
};
