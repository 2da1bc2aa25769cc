#include "Views/Shared/SyncOutcomeLook.h"

SyncOutcomeLook SyncOutcomeLook::of(const SyncResult& result)
{
    if (!result.success)
        return {QStringLiteral("xmark.circle.fill"), ToastStyle::Error};
    if (result.hasRefusals())
        return {QStringLiteral("exclamationmark.triangle.fill"), ToastStyle::Warning};
    return {QStringLiteral("checkmark.circle.fill"), ToastStyle::Success};
}
