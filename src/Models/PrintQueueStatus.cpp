#include "Models/PrintQueueStatus.h"

namespace {

constexpr auto kDisplayNames = makeRawEnum<PrintQueueStatus>({
    {PrintQueueStatus::Pending, u"Pending"},
    {PrintQueueStatus::Printed, u"Printed"},
    {PrintQueueStatus::Skipped, u"Skipped"},
});

constexpr auto kIcons = makeRawEnum<PrintQueueStatus>({
    {PrintQueueStatus::Pending, u"clock.fill"},
    {PrintQueueStatus::Printed, u"checkmark.circle.fill"},
    {PrintQueueStatus::Skipped, u"forward.fill"},
});

}

namespace PrintQueueStatuses {

QString displayName(PrintQueueStatus status)
{
    return kDisplayNames.raw(status);
}

QString icon(PrintQueueStatus status)
{
    return kIcons.raw(status);
}

}
