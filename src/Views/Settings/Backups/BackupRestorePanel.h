#pragma once

#include "Services/Backup/Format/BackupScope.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class BackupRestoreActions;
class FileDialogs;
class QMessageBox;
class QPushButton;

// The part of the Backups section that puts a backup back: "Restore from
// File…" (a file, then the scope to read it as), and restoreFile() for the
// "Restore…" button of each backup the section lists. Each restore is
// confirmed first, saying what it replaces, and shows its progress over
// the window.
class BackupRestorePanel : public QWidget {
    Q_OBJECT

public:
    // Asks which of the scopes the chosen file is restored as, `suggested`
    // first chosen; none when cancelled. The default asks with a list of
    // the scopes' names.
    using ScopeChooser = std::function<std::optional<BackupScope>(QWidget* parent, const QList<BackupScope>& scopes,
                                                                  BackupScope suggested)>;

    BackupRestorePanel(BackupRestoreActions& actions, FileDialogs& files, QWidget* parent = nullptr);

    void setScopeChooser(ScopeChooser chooser) { m_chooseScope = std::move(chooser); }
    // Asks to confirm, then restores the file as the scope.
    void restoreFile(const QString& path, BackupScope scope);
    // The confirmation on screen, if any.
    QMessageBox* pendingConfirmation() const { return m_confirmation; }
    QPushButton* restoreFromFileButton() const { return m_restoreFromFile; }

private:
    friend struct BackupRestorePanelTasks;

    void chooseFileToRestore();
    void updateAvailability();

    BackupRestoreActions& m_actions;
    FileDialogs& m_files;
    ScopeChooser m_chooseScope;
    QPushButton* m_restoreFromFile = nullptr;
    QPointer<QMessageBox> m_confirmation;
};
