/*
 * Restores a backup file over the store or deletes all data, through the backup service, and
 * reports the outcome as a toast. Both actions first ask isAvailable(), which reads the service's
 * two busy flags, and return false without a toast when either is set. The warning texts are
 * static, so a confirmation can show them before an action is called.
 */
#include "Views/Settings/BackupRestoreActions.h"

#include "Views/Shared/ToastManager.h"

namespace {

const QString kRestoreSucceededIcon = QStringLiteral("checkmark.circle.fill");
const QString kRestoreFailedIcon = QStringLiteral("xmark.circle.fill");

}

BackupRestoreActions::BackupRestoreActions(BackupService& service, ModelContainer& container, ToastManager& toasts,
                                           QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_container(container)
    , m_toasts(toasts)
{
    // Both flags feed one signal that carries no value; a listener calls isAvailable() again to
    // learn the new state.
    connect(&m_service, &BackupService::isBackingUpChanged, this, &BackupRestoreActions::availabilityChanged);
    connect(&m_service, &BackupService::isRestoringChanged, this, &BackupRestoreActions::availabilityChanged);
}

bool BackupRestoreActions::isAvailable() const
{
    return !m_service.isBackingUp() && !m_service.isRestoring();
}

QList<BackupScope> BackupRestoreActions::restorableScopes()
{
    return {BackupScope::FullSystem};
}

QString BackupRestoreActions::restoreWarning(BackupScope scope)
{
    // The text is the same for each scope, which fits restorableScopes() offering the full system
    // alone.
    Q_UNUSED(scope);
    return tr("Every item, stock movement, customer, work order, production record, label and setting on this "
              "computer is replaced by the backup's. E-mail templates and the backup settings stay as they are.\n\n"
              "Cloud sync is not told that the current records were removed: records it already holds stay there.");
}

QString BackupRestoreActions::deletionWarning()
{
    return tr("Every item, stock movement, customer, work order, production record, label and setting is deleted "
              "from this computer. E-mail templates, the backup settings and the backup files stay.\n\n"
              "Cloud sync is not told of the deletions: records it already holds stay there.");
}

// The file name is taken by value so that it lives in the coroutine across the wait. The progress
// callback is only a reference: the caller must keep it alive until the task ends.
QCoro::Task<bool> BackupRestoreActions::restore(QString file, BackupScope scope, const BackupProgress& progress)
{
    if (!isAvailable())
        co_return false;
    // The screen may close meanwhile: nothing of it is used after the wait.
    ToastManager& toasts = m_toasts;
    const Result<void> restored = co_await m_service.importBackup(file, m_container, scope, progress);
    if (!restored) {
        toasts.show(tr("Restore failed: %1").arg(restored.error().message), kRestoreFailedIcon, ToastStyle::Error);
        co_return false;
    }
    toasts.show(tr("Backup restored"), kRestoreSucceededIcon, ToastStyle::Success);
    co_return true;
}

bool BackupRestoreActions::deleteAllData()
{
    if (!isAvailable())
        return false;
    const Result<void> deleted = m_service.deleteAllData(m_container);
    // The deletion has no wait in it, so the members can still be used directly for the toast.
    if (!deleted) {
        m_toasts.show(tr("Delete failed: %1").arg(deleted.error().message), kRestoreFailedIcon, ToastStyle::Error);
        return false;
    }
    m_toasts.show(tr("All data deleted"), kRestoreSucceededIcon, ToastStyle::Success);
    return true;
}
