#include "Views/Shared/PendingConflictsSheet.h"

#include "Views/Shared/ConflictResolutionSheet.h"
#include "Views/Shared/SaveFeedback.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace PendingConflictsSheet {

QDialog* present(QWidget* parent, ModelContext& context, APISyncService& sync, SyncManager& manager,
                 ToastManager& toasts)
{
    // The sheet answers a run's request to show the conflicts, wherever it
    // opens: the cloud-sync page must not open them again after a cancel.
    manager.setShowingConflictResolution(false);
    auto hold = std::make_shared<SyncHold>(manager.takeHold());
    auto sheet = std::make_shared<QPointer<QDialog>>();
    QDialog* dialog = ConflictResolutionSheet::present(
        parent, [&sync] { return sync.pendingConflicts(); },
        [&sync](const QList<SyncConflictDetail>& conflicts) { sync.pendingConflicts() = conflicts; },
        [sheet, &sync, &context, &toasts](const QList<SyncConflictDetail>& resolved) {
            if (!SaveFeedback::report(sync.applyResolvedConflicts(resolved, context), toasts))
                return;
            if (*sheet)
                (*sheet)->accept();
            toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Conflicts resolved")),
                        QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
        },
        [sheet] {
            if (*sheet)
                (*sheet)->reject();
        });
    *sheet = dialog;
    QObject::connect(dialog, &QDialog::finished, dialog, [hold] { hold->release(); });
    QObject::connect(dialog, &QObject::destroyed, [hold] { hold->release(); });
    return dialog;
}

}
