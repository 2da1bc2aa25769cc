/*
 * Describes this machine and writes that description as the JSON object sync requests carry and
 * sync log reports start from.
 */
#include "Services/Sync/Wire/DeviceInfoDTO.h"

#include "Services/Sync/DeviceIdentifier.h"

DeviceInfoDTO DeviceInfoDTO::current()
{
    // Filled by position: the order must stay that of the members.
    return {DeviceIdentifier::deviceId(), DeviceIdentifier::deviceType(), DeviceIdentifier::deviceName()};
}

JsonField::Json DeviceInfoDTO::toJson() const
{
    JsonField::Json device = JsonField::Json::object();
    device["device_id"] = JsonField::toJson(deviceId);
    device["device_type"] = JsonField::toJson(deviceType);
    if (deviceName)
        device["device_name"] = JsonField::toJson(*deviceName);
    return device;
}
