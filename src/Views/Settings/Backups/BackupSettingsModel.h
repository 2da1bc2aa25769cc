#pragma once

#include "Services/Backup/BackupService.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>

class ModelContainer;

// The state and actions of the Backups section: the chosen folder, and per
// scope its schedule, its limit, its last backup and its files. The state is
// read from the service anew whenever the folder, a backup or a restore
// changes, and after each action.
class BackupSettingsModel : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxKeep = 100;

    struct FileRow {
        QString path;
        QString name;
        // Date and size as the section shows them.
        QString dateText;
        QString sizeText;
    };

    struct ScopeRow {
        BackupScope scope;
        QString title;
        BackupFrequency frequency;
        // The stored limit, shown within 1 to kMaxKeep.
        int keep;
        // "Last backup: …" or "Never backed up".
        QString lastBackupText;
        QList<FileRow> files;
    };

    explicit BackupSettingsModel(ModelContainer& container, BackupService& service = BackupService::shared(),
                                 ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    const QString& folder() const { return m_folder; }
    bool hasFolder() const { return !m_folder.isEmpty(); }
    // A backup or a restore is running.
    bool isBusy() const;
    // Backing up needs a folder and nothing else running.
    bool canBackUp() const { return hasFolder() && !isBusy(); }
    const QList<ScopeRow>& scopes() const { return m_scopes; }
    const QList<FileRow>& legacyFiles() const { return m_legacyFiles; }

    void chooseFolder(const QString& folder);
    void clearFolder();
    void setFrequency(BackupScope scope, BackupFrequency frequency);
    void setKeep(BackupScope scope, int keep);

    // Writes a backup of the scope into the folder, reporting progress on the
    // way; a toast tells how it ended. Resolves once the file is in place, or
    // at once when backing up is not possible now. Safe to outlive the model.
    QCoro::Task<> backUpNow(BackupScope scope, BackupProgress progress = {});

    static QString progressLabel(BackupScope scope);

public Q_SLOTS:
    void refresh();

Q_SIGNALS:
    void changed();

private:
    FileRow fileRow(const BackupFileEntry& entry) const;

    ModelContainer& m_container;
    BackupService& m_service;
    ToastManager& m_toasts;
    QString m_folder;
    QList<ScopeRow> m_scopes;
    QList<FileRow> m_legacyFiles;
};
