#pragma once

#include "Platform/RawEnum.h"

#include <QColor>

#include <optional>

// Where a serialized unit stands in the shop's hands; filters and pickers
// list the cases in this order.
enum class SerializedUnitStatus { Available, Reserved, Consigned, Sold, InRepair, Defective };

inline constexpr auto kSerializedUnitStatuses = makeRawEnum<SerializedUnitStatus>({
    {SerializedUnitStatus::Available, u"available"},
    {SerializedUnitStatus::Reserved, u"reserved"},
    {SerializedUnitStatus::Consigned, u"consigned"},
    {SerializedUnitStatus::Sold, u"sold"},
    {SerializedUnitStatus::InRepair, u"in_repair"},
    {SerializedUnitStatus::Defective, u"defective"},
});

namespace SerializedUnitStatuses {

QString displayName(SerializedUnitStatus status);
// A status written by a person or a file: its raw value or its display name,
// in any letter case ("In Repair", "in_repair", "IN REPAIR"). None for any other text.
std::optional<SerializedUnitStatus> fromText(QStringView text);
// Six hex digits, red-green-blue, without "#".
QString colorHex(SerializedUnitStatus status);
// The badge colour; always opaque.
QColor color(SerializedUnitStatus status);

}
