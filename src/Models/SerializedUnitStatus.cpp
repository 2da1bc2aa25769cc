/*
 * Gives each unit status its display name and badge colour, and reads a status back from text. The
 * two tables here sit beside the raw-value table in the header, so a new status needs a row in all
 * three.
 */
#include "Models/SerializedUnitStatus.h"

#include "Platform/Color.h"

namespace {

constexpr auto kUnitStatusNames = makeRawEnum<SerializedUnitStatus>({
    {SerializedUnitStatus::Available, u"Available"},
    {SerializedUnitStatus::Reserved, u"Reserved"},
    {SerializedUnitStatus::Consigned, u"Consigned"},
    {SerializedUnitStatus::Sold, u"Sold"},
    {SerializedUnitStatus::InRepair, u"In Repair"},
    {SerializedUnitStatus::Defective, u"Defective"},
});

constexpr auto kUnitStatusColors = makeRawEnum<SerializedUnitStatus>({
    {SerializedUnitStatus::Available, u"22C55E"},
    {SerializedUnitStatus::Reserved, u"3B82F6"},
    {SerializedUnitStatus::Consigned, u"8B5CF6"},
    {SerializedUnitStatus::Sold, u"6B7280"},
    {SerializedUnitStatus::InRepair, u"F59E0B"},
    {SerializedUnitStatus::Defective, u"EF4444"},
});

}

namespace SerializedUnitStatuses {

QString displayName(SerializedUnitStatus status)
{
    return kUnitStatusNames.raw(status);
}

std::optional<SerializedUnitStatus> fromText(QStringView text)
{
    // Tries two spellings: "in_repair" comes from the header's table and "In Repair" from the
    // names above, and both give InRepair.
    return kSerializedUnitStatuses.fromRawOrName(text, kUnitStatusNames);
}

QString colorHex(SerializedUnitStatus status)
{
    return kUnitStatusColors.raw(status);
}

QColor color(SerializedUnitStatus status)
{
    // Goes through colorHex(), so the text and the QColor of a status cannot differ.
    return Color::fromHex(colorHex(status));
}

}
