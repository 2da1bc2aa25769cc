#pragma once

#include "Services/Backup/BackupService.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

class ModelContainer;
class ToastManager;

// What the Backups section does with backups it reads back: restore one file
// over the store, or delete every record a backup would carry. Each action
// ends with its toast; neither runs while a backup or a restore is under way.
class BackupRestoreActions : public QObject {
    Q_OBJECT

public:
    BackupRestoreActions(BackupService& service, ModelContainer& container, ToastManager& toasts,
                         QObject* parent = nullptr);

    // Neither a backup nor a restore is under way.
    bool isAvailable() const;
    // The scopes a chosen file may be restored as: every one.
    static QList<BackupScope> restorableScopes();
    // The scope whose exports bear the file's name, else the full system.
    static BackupScope likelyScope(const QString& file);
    // What the confirmation says before a restore, and before deleting all data.
    static QString restoreWarning(BackupScope scope);
    static QString deletionWarning();

    // True when the file was restored.
    QCoro::Task<bool> restore(QString file, BackupScope scope, const BackupProgress& progress);
    bool deleteAllData();

Q_SIGNALS:
    void availabilityChanged();

private:
    // Which records the scope's restore replaces, and what becomes of the
    // records that pointed at them.
    static QString replacedRecordsText(BackupScope scope);

    BackupService& m_service;
    ModelContainer& m_container;
    ToastManager& m_toasts;
};
