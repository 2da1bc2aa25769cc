#pragma once

#include "Views/Settings/Backups/BackupFileList.h"
#include "Views/Settings/Backups/BackupSettingsModel.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// One scope of the Backups section: how often it is backed up, how many of
// its files are kept, when it was last backed up, "Back Up Now", and its
// files, newest first.
class BackupScopeCard : public QGroupBox {
    Q_OBJECT

public:
    BackupScopeCard(BackupSettingsModel& model, BackupScope scope, QWidget* parent = nullptr);

    BackupScope scope() const { return m_scope; }
    // Files of a scope that can be put back carry "Restore…", which calls `restore`.
    void setRestore(BackupFileList::Restore restore) { m_restore = std::move(restore); }
    void update(const BackupSettingsModel::ScopeRow& row);

Q_SIGNALS:
    void backUpRequested(BackupScope scope);

private:
    BackupSettingsModel& m_model;
    BackupScope m_scope;
    QComboBox* m_frequency = nullptr;
    QSpinBox* m_keep = nullptr;
    QLabel* m_lastBackup = nullptr;
    QPushButton* m_backUpNow = nullptr;
    QVBoxLayout* m_files = nullptr;
    BackupFileList::Restore m_restore;
};
