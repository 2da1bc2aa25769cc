#pragma once

#include <QWidget>

class ProviderSettingsModel;
class ProviderSyncActions;
class QLabel;
class QVBoxLayout;
class SyncResultRow;

// The provider's last results: the last sync since launch with its
// summary and each of its warnings, then when the row says it was last
// pushed and pulled, worded as the sync status bar words times. Empty
// when there is none of these.
class LastSyncSection : public QWidget {
    Q_OBJECT

public:
    LastSyncSection(ProviderSettingsModel& settings, ProviderSyncActions& actions, QWidget* parent = nullptr);

    // The result row's symbol name, empty without a result.
    const QString& resultSymbol() const;
    QLabel* summaryLabel() const;
    // The warning texts shown, in order.
    QStringList warningTexts() const;
    QLabel* lastPushLabel() const { return m_lastPush; }
    QLabel* lastPullLabel() const { return m_lastPull; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    ProviderSettingsModel& m_settings;
    ProviderSyncActions& m_actions;
    SyncResultRow* m_resultRow = nullptr;
    QVBoxLayout* m_warnings = nullptr;
    QList<QLabel*> m_warningLabels;
    QLabel* m_lastPush = nullptr;
    QLabel* m_lastPull = nullptr;
};
