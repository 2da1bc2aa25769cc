#pragma once

#include <QString>
#include <QWidget>

class ProviderSyncActions;
class QLabel;
class QProgressBar;
class QPushButton;

// "Manual Sync": "Push" and "Pull", unavailable while any sync runs or a
// preview loads, and the small activity bar meanwhile, with "Loading
// preview..." while it is the preview.
class SyncActionsSection : public QWidget {
    Q_OBJECT

public:
    // The buttons' titles: "Push" and "Pull" unless a provider names its
    // target ("Push to Sheet").
    struct Titles {
        QString push;
        QString pull;
    };

    explicit SyncActionsSection(ProviderSyncActions& actions, QWidget* parent = nullptr);
    SyncActionsSection(ProviderSyncActions& actions, const Titles& titles, QWidget* parent = nullptr);

    QPushButton* pushButton() const { return m_push; }
    QPushButton* pullButton() const { return m_pull; }
    QProgressBar* activity() const { return m_activity; }
    QLabel* loadingPreviewLabel() const { return m_loadingPreview; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void refreshSymbols();

    ProviderSyncActions& m_actions;
    QPushButton* m_push = nullptr;
    QPushButton* m_pull = nullptr;
    QProgressBar* m_activity = nullptr;
    QLabel* m_loadingPreview = nullptr;
};
