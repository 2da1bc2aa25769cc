#include "Views/Shared/SyncOutcomeLook.h"

SyncOutcomeLook SyncOutcomeLook::of(const SyncResult& result)
{
    if (!result.success)
        return {QStringLiteral("xmark.circle.fill"), ToastStyle::Error};
    // Not complete either way: the rest waits for the runs that follow.
    if (result.isPaused())
        return {QStringLiteral("pause.circle.fill"), ToastStyle::Warning};
    if (result.hasRefusals())
        return {QStringLiteral("exclamationmark.triangle.fill"), ToastStyle::Warning};
    return {QStringLiteral("checkmark.circle.fill"), ToastStyle::Success};
}
