#pragma once

#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Shared/ToastManager.h"

class ModelContext;
class QDialog;
class QWidget;

// The conflict sheet over the sync service's pending conflicts, as the
// cloud-sync settings present it when a run left conflicts for the user,
// and the sidebar's sync status whenever conflicts wait. Each choice lands
// in pendingConflicts() at once. While the sheet is open it holds the sync
// manager, so no run can change the conflicts under it: a run asked for
// meanwhile is refused as already in progress.
//
// "Apply Resolutions" carries the choices out in the store of `context`:
// once saved the sheet closes with "Conflicts resolved"; a failed save
// shows "Save failed: …" and leaves the sheet open with every choice.
// "Cancel" (or closing the sheet) applies nothing: the conflicts keep
// waiting, their records unsent, until the user resolves them.
namespace PendingConflictsSheet {

QDialog* present(QWidget* parent, ModelContext& context, APISyncService& sync = APISyncService::shared(),
                 SyncManager& manager = SyncManager::shared(), ToastManager& toasts = ToastManager::shared());

}
