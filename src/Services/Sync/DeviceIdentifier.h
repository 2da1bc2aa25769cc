#pragma once

#include <QString>

#include <optional>

// Names this installation to the backend: an identifier made once and kept
// in the user defaults, the kind of device and the machine's name.
namespace DeviceIdentifier {

QString deviceId();
QString deviceType();
std::optional<QString> deviceName();

}
