/*
 * Offers the restore and delete-all actions over the backup service, along with the texts and the
 * scope guess needed to confirm them. A caller picks a scope, perhaps starting from likelyScope(),
 * shows restoreWarning() for it and then awaits restore(). Both actions refuse while the service
 * is busy and otherwise end in a toast. No state is kept here: availability is read from the
 * service each time.
 */
#include "Views/Settings/Backups/BackupRestoreActions.h"

#include "Views/Shared/ToastManager.h"

#include <QFileInfo>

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
    // Either flag may change the answer of isAvailable(), so both are passed on as one signal
    // without a value.
    connect(&m_service, &BackupService::isBackingUpChanged, this, &BackupRestoreActions::availabilityChanged);
    connect(&m_service, &BackupService::isRestoringChanged, this, &BackupRestoreActions::availabilityChanged);
}

bool BackupRestoreActions::isAvailable() const
{
    return !m_service.isBackingUp() && !m_service.isRestoring();
}

QList<BackupScope> BackupRestoreActions::restorableScopes()
{
    return BackupScopes::allCases();
}

// Only the file name is compared, not its folder, and the match is case-sensitive. The first scope
// in allCases() order whose prefix fits wins, so if one prefix began with another, that order
// would decide. A renamed file that fits none is suggested as the full system.
BackupScope BackupRestoreActions::likelyScope(const QString& file)
{
    // A file keeps the name the export gave it more often than not; the
    // user still chooses, since a file carries no mark of its scope.
    const QString name = QFileInfo(file).fileName();
    for (BackupScope scope : BackupScopes::allCases()) {
        if (name.startsWith(BackupScopes::filePrefix(scope)))
            return scope;
    }
    return BackupScope::FullSystem;
}

// The scope decides the first paragraph only; the note on cloud sync is added to each of them.
QString BackupRestoreActions::restoreWarning(BackupScope scope)
{
    return replacedRecordsText(scope) + QStringLiteral("\n\n")
         + tr("Cloud sync is not told that the current records were removed: records it already holds stay there.");
}

QString BackupRestoreActions::replacedRecordsText(BackupScope scope)
{
    // The full system leaves the switch and gets the text below it. Without a default branch, a
    // compiler can warn when a new scope is missing here; until it has its own case, such a scope
    // would get the full-system wording.
    switch (scope) {
    case BackupScope::FullSystem:
        break;
    case BackupScope::Inventory:
        return tr("Every category, item type, item and stock movement on this computer is replaced by the backup's. "
                  "Serialized units, bills of materials, production order lines and queued labels are linked to "
                  "the matching restored items; restored stock movements have no work order.");
    case BackupScope::WorkOrders:
        return tr("Every work order, work-order template and progress tag on this computer is replaced by the "
                  "backup's. Customers stay as they are: a restored work order keeps its customer where one with "
                  "the same name and e-mail is stored here.");
    case BackupScope::Customers:
        return tr("Every customer on this computer is replaced by the backup's. Work orders, serialized units and "
                  "production orders are linked to the matching restored customers.");
    case BackupScope::Bom:
        return tr("Every bill of materials on this computer is replaced by the backup's. Items stay as they are: "
                  "output items and components are found by their SKU.");
    case BackupScope::Production:
        return tr("Every production field, serialized unit and field value on this computer is replaced by the "
                  "backup's, and the production orders too when the backup holds them. Items and customers stay as "
                  "they are: units and orders find their item by SKU and their customer by name.");
    }
    return tr("Every item, stock movement, customer, work order, production record, label and setting on this "
              "computer is replaced by the backup's. E-mail templates and the backup settings stay as they are.");
}

QString BackupRestoreActions::deletionWarning()
{
    return tr("Every item, stock movement, customer, work order, production record, label and setting is deleted "
              "from this computer. E-mail templates, the backup settings and the backup files stay.\n\n"
              "Cloud sync is not told of the deletions: records it already holds stay there.");
}

// The path is held by value across the wait, while the progress callback is a reference that the
// caller must keep alive until the task ends. False covers both a refused start, which shows no
// toast, and a failed import, which does.
QCoro::Task<bool> BackupRestoreActions::restore(QString file, BackupScope scope, const BackupProgress& progress)
{
    // This is checked here as well as in the interface, because a backup may have begun between
    // the user's click and this call.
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

// This runs to its end before returning, with no wait and no progress. It asks nothing itself: the
// caller must have shown deletionWarning() and had it confirmed.
bool BackupRestoreActions::deleteAllData()
{
    if (!isAvailable())
        return false;
    const Result<void> deleted = m_service.deleteAllData(m_container);
    if (!deleted) {
        m_toasts.show(tr("Delete failed: %1").arg(deleted.error().message), kRestoreFailedIcon, ToastStyle::Error);
        return false;
    }
    m_toasts.show(tr("All data deleted"), kRestoreSucceededIcon, ToastStyle::Success);
    return true;
}
