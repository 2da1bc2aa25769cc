#pragma once

#include "Platform/RawEnum.h"

// Where a queued label stands; only pending labels are listed in the queue.
enum class PrintQueueStatus { Pending, Printed, Skipped };

inline constexpr auto kPrintQueueStatuses = makeRawEnum<PrintQueueStatus>({
    {PrintQueueStatus::Pending, u"pending"},
    {PrintQueueStatus::Printed, u"printed"},
    {PrintQueueStatus::Skipped, u"skipped"},
});

namespace PrintQueueStatuses {

QString displayName(PrintQueueStatus status);
// A name in the platform's symbol image set.
QString icon(PrintQueueStatus status);

}
