#include "Models/SerializedUnitStatus.h"

#include "Platform/Color.h"

namespace SerializedUnitStatuses {

QString displayName(SerializedUnitStatus status)
{
    switch (status) {
    case SerializedUnitStatus::Available:
        return QStringLiteral("Available");
    case SerializedUnitStatus::Reserved:
        return QStringLiteral("Reserved");
    case SerializedUnitStatus::Consigned:
        return QStringLiteral("Consigned");
    case SerializedUnitStatus::Sold:
        return QStringLiteral("Sold");
    case SerializedUnitStatus::InRepair:
        return QStringLiteral("In Repair");
    case SerializedUnitStatus::Defective:
        return QStringLiteral("Defective");
    }
    return {};
}

QString colorHex(SerializedUnitStatus status)
{
    switch (status) {
    case SerializedUnitStatus::Available:
        return QStringLiteral("22C55E");
    case SerializedUnitStatus::Reserved:
        return QStringLiteral("3B82F6");
    case SerializedUnitStatus::Consigned:
        return QStringLiteral("8B5CF6");
    case SerializedUnitStatus::Sold:
        return QStringLiteral("6B7280");
    case SerializedUnitStatus::InRepair:
        return QStringLiteral("F59E0B");
    case SerializedUnitStatus::Defective:
        return QStringLiteral("EF4444");
    }
    return {};
}

QColor color(SerializedUnitStatus status)
{
    return Color::fromHex(colorHex(status));
}

}
