#pragma once

#include "Services/Sync/SyncResult.h"
#include "Views/Shared/ToastStyle.h"

#include <QString>

// How a sync's result is shown, in toasts and result rows alike: a tick
// in the success style, a triangle in the warning style when the other side
// refused some of its changes, a pause sign in the warning style when its
// time budget stopped it with changes left, a cross in the error style when
// it failed.
struct SyncOutcomeLook {
    QString symbol;
    ToastStyle style;

    static SyncOutcomeLook of(const SyncResult& result);
};
