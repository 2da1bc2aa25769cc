#pragma once

#include "Platform/JsonField.h"

#include <QString>

#include <optional>

// The machine that sends a sync request.
struct DeviceInfoDTO {
    QString deviceId;
    QString deviceType;
    // The machine's name; absent when the system gives none.
    std::optional<QString> deviceName;

    // This installation, as DeviceIdentifier names it.
    static DeviceInfoDTO current();

    // {"device_id", "device_type", "device_name"}, an absent name left out.
    JsonField::Json toJson() const;
};
