#pragma once

#include <QPointer>
#include <QWidget>

class BackupRestoreActions;
class QCheckBox;
class QMessageBox;
class QPushButton;

// The Backups section's "Danger Zone": "Delete All Data…" stays disabled
// until its check box is ticked, then asks once more before every record a
// backup carries is deleted. The box clears again after each attempt.
class DangerZonePanel : public QWidget {
    Q_OBJECT

public:
    explicit DangerZonePanel(BackupRestoreActions& actions, QWidget* parent = nullptr);

    QCheckBox* armingBox() const { return m_arm; }
    QPushButton* deleteButton() const { return m_delete; }
    QMessageBox* pendingConfirmation() const { return m_confirmation; }

private:
    void confirmDeletion();
    void updateAvailability();

    BackupRestoreActions& m_actions;
    QCheckBox* m_arm = nullptr;
    QPushButton* m_delete = nullptr;
    QPointer<QMessageBox> m_confirmation;
};
