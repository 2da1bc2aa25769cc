#pragma once

#include "Theme/SystemColorScheme.h"

#include <QDBusConnection>
#include <QDBusVariant>

class QDBusPendingCallWatcher;

// The desktop's colour scheme read from the XDG desktop portal's settings
// ("org.freedesktop.appearance" / "color-scheme") and followed through its
// SettingChanged signal. Without a session bus or a portal it stays light.
class PortalColorScheme : public SystemColorScheme {
    Q_OBJECT

public:
    static PortalColorScheme& shared();

    explicit PortalColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

private Q_SLOTS:
    // QtDBus connects signals by signature text only, hence a named slot.
    void onSettingChanged(const QString& settingsNamespace, const QString& key, const QDBusVariant& value);

private:
    void onReadFinished(QDBusPendingCallWatcher* watcher);
    void applyPortalValue(const QVariant& value);
};
