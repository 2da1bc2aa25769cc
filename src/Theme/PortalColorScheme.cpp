#include "Theme/PortalColorScheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPortalColorScheme, "com.marrowindgear.quenbridge.AppThemeManager")

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// The portal's values: 0 no preference, 1 prefer dark, 2 prefer light.
constexpr uint kPreferDark = 1;

// Read() answers a variant inside a variant (older portals one level less);
// the number sits at the innermost level.
QVariant innermost(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace

PortalColorScheme& PortalColorScheme::shared()
{
    static PortalColorScheme instance;
    return instance;
}

PortalColorScheme::PortalColorScheme(QDBusConnection bus, QObject* parent)
    : SystemColorScheme(parent)
{
    if (!bus.isConnected()) {
        qCInfo(lcPortalColorScheme) << "No session bus; the system appearance reads as light";
        return;
    }
    // QtDBus matches the slot's parameters by type name, which Qt knows only
    // once the type is registered.
    qRegisterMetaType<QDBusVariant>();
    if (!bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(onSettingChanged(QString,QString,QDBusVariant))))
        qCWarning(lcPortalColorScheme) << "Cannot follow the desktop colour scheme:" << bus.lastError().message();

    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kNamespace << kKey;
    // Asynchronous, so a portal that is slow to start never holds up the first window.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalColorScheme::onReadFinished);
}

void PortalColorScheme::onReadFinished(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        qCInfo(lcPortalColorScheme) << "No desktop portal colour scheme:" << reply.error().message();
        return;
    }
    applyPortalValue(QVariant::fromValue(reply.value()));
}

void PortalColorScheme::onSettingChanged(const QString& settingsNamespace, const QString& key,
                                         const QDBusVariant& value)
{
    if (settingsNamespace == kNamespace && key == kKey)
        applyPortalValue(QVariant::fromValue(value));
}

void PortalColorScheme::applyPortalValue(const QVariant& value)
{
    bool isNumber = false;
    const uint preference = innermost(value).toUInt(&isNumber);
    setScheme(isNumber && preference == kPreferDark ? ColorScheme::Dark : ColorScheme::Light);
}
