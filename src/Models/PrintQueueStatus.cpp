#include "Models/PrintQueueStatus.h"

namespace PrintQueueStatuses {

QString displayName(PrintQueueStatus status)
{
    switch (status) {
    case PrintQueueStatus::Pending:
        return QStringLiteral("Pending");
    case PrintQueueStatus::Printed:
        return QStringLiteral("Printed");
    case PrintQueueStatus::Skipped:
        return QStringLiteral("Skipped");
    }
    return {};
}

QString icon(PrintQueueStatus status)
{
    switch (status) {
    case PrintQueueStatus::Pending:
        return QStringLiteral("clock.fill");
    case PrintQueueStatus::Printed:
        return QStringLiteral("checkmark.circle.fill");
    case PrintQueueStatus::Skipped:
        return QStringLiteral("forward.fill");
    }
    return {};
}

}
