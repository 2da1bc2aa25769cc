#include "FakeDesktopPortal.h"

#include <QDBusMessage>

namespace {

const QString kServerName = QStringLiteral("fake-portal-server");
const QString kClientName = QStringLiteral("fake-portal-client");

QDBusVariant nested(uint value)
{
    return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(value))));
}

} // namespace

FakeDesktopPortal::FakeDesktopPortal(uint colorScheme)
    : m_colorScheme(colorScheme)
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(120'000) || !m_daemon.waitForReadyRead(120'000))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    m_bus = QDBusConnection::connectToBus(m_address, kServerName);
    m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
}

FakeDesktopPortal::~FakeDesktopPortal()
{
    QDBusConnection::disconnectFromBus(kClientName);
    QDBusConnection::disconnectFromBus(kServerName);
    m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

QDBusConnection FakeDesktopPortal::clientConnection() const
{
    return QDBusConnection::connectToBus(m_address, kClientName);
}

void FakeDesktopPortal::changeColorScheme(uint colorScheme)
{
    m_colorScheme = colorScheme;
    Q_EMIT SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                          QDBusVariant(QVariant::fromValue(colorScheme)));
}

void FakeDesktopPortal::withdraw()
{
    m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

QDBusVariant FakeDesktopPortal::Read(const QString& settingsNamespace, const QString& key)
{
    if (settingsNamespace == u"org.freedesktop.appearance" && key == u"color-scheme")
        return nested(m_colorScheme);
    sendErrorReply(QDBusError::UnknownProperty, QStringLiteral("Requested setting not found"));
    return {};
}
