#include "Models/PrintQueueStatus.h"

namespace {

constexpr auto kQueueStatusNames = makeRawEnum<PrintQueueStatus>({
    {PrintQueueStatus::Pending, u"Pending"},
    {PrintQueueStatus::Printed, u"Printed"},
    {PrintQueueStatus::Skipped, u"Skipped"},
});

constexpr auto kQueueStatusIcons = makeRawEnum<PrintQueueStatus>({
    {PrintQueueStatus::Pending, u"clock.fill"},
    {PrintQueueStatus::Printed, u"checkmark.circle.fill"},
    {PrintQueueStatus::Skipped, u"forward.fill"},
});

}

namespace PrintQueueStatuses {

QString displayName(PrintQueueStatus status)
{
    return kQueueStatusNames.raw(status);
}

QString icon(PrintQueueStatus status)
{
    return kQueueStatusIcons.raw(status);
}

}
