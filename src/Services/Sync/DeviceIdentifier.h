#pragma once

#include <QString>

#include <optional>

// Names this installation to the backend: an identifier made once and kept
// in the user defaults, the kind of device and the machine's name.
namespace DeviceIdentifier {

QString deviceId();
// A short mark of this installation for what it numbers on its own: four
// upper-case hex digits of the hash of deviceId().
QString shortMark();
QString deviceType();
std::optional<QString> deviceName();

}
