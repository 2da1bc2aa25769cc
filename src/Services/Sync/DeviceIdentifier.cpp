/*
 * Gives sync log reports their device fields and derives a short mark from the id; on a fresh
 * installation the first call of deviceId() or shortMark() writes the new id to the user defaults.
 */
#include "Services/Sync/DeviceIdentifier.h"

#include "Platform/UserDefaults.h"
#include "Platform/UuidText.h"

#include <QCryptographicHash>
#include <QSysInfo>

namespace DeviceIdentifier {

namespace {

const Setting<QString>& storedId()
{
    static const Setting<QString> setting(QStringLiteral("quenbridge.deviceId"), QString());
    return setting;
}

}

QString deviceId()
{
    // A stored text is returned as it is, even when it is not a UUID.
    if (storedId().isSet())
        return storedId().value();
    const QString id = UuidText::format(UuidText::random());
    storedId().setValue(id);
    return id;
}

QString shortMark()
{
    const QByteArray digest = QCryptographicHash::hash(deviceId().toUtf8(), QCryptographicHash::Sha256);
    // Two bytes make four digits: a digest that starts with 0x0a 0xf3 gives "0AF3".
    return QString::fromLatin1(digest.first(2).toHex()).toUpper();
}

QString deviceType()
{
    return QStringLiteral("Linux");
}

std::optional<QString> deviceName()
{
    const QString name = QSysInfo::machineHostName();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

}
