#pragma once

#include "Views/Settings/Backups/BackupSettingsModel.h"

#include <QList>
#include <QWidget>

class BackupRestoreActions;
class BackupRestorePanel;
class BackupScopeCard;
class DangerZonePanel;
class FileDialogs;
class ModelContext;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The Backups section of the settings: the backup folder with "Choose
// Folder…" and "Clear", then one card per scope, in scope order, the older
// backups of the folder itself when there are some, the restore panel and
// the "Danger Zone". "Back Up Now" shows a window-modal progress dialog
// while the file is written; every file listed carries "Restore…", which
// restores it as its card's scope (an older file as the full system).
class BackupSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit BackupSettingsView(ModelContext& context, FileDialogs& dialogs = defaultFileDialogs(),
                                BackupService& service = BackupService::shared(),
                                ToastManager& toasts = ToastManager::shared(), QWidget* parent = nullptr);

    BackupSettingsModel& model() { return *m_model; }
    const QList<BackupScopeCard*>& cards() const { return m_cards; }
    BackupRestorePanel* restorePanel() const { return m_restorePanel; }
    DangerZonePanel* dangerZone() const { return m_dangerZone; }

    void chooseFolder();
    // Resolves once the backup has ended, or at once when none can start.
    QCoro::Task<> backUpNow(BackupScope scope);

private:
    static FileDialogs& defaultFileDialogs();

    QWidget* buildFolderSection();
    QWidget* buildLegacySection();
    void restoreFullSystem(const QString& path);
    void refresh();

    FileDialogs& m_dialogs;
    BackupSettingsModel* m_model = nullptr;
    QLabel* m_folder = nullptr;
    QPushButton* m_chooseFolder = nullptr;
    QPushButton* m_clearFolder = nullptr;
    QList<BackupScopeCard*> m_cards;
    QGroupBox* m_legacy = nullptr;
    QVBoxLayout* m_legacyFiles = nullptr;
    BackupRestoreActions* m_restoreActions = nullptr;
    BackupRestorePanel* m_restorePanel = nullptr;
    DangerZonePanel* m_dangerZone = nullptr;
};
