#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <QProcess>

// A private message bus with a stand-in for the desktop portal's settings,
// answering "color-scheme" as the real portal does (a variant in a variant).
class FakeDesktopPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // 1 prefers dark, 2 prefers light, 0 states no preference.
    explicit FakeDesktopPortal(uint colorScheme);
    ~FakeDesktopPortal() override;

    bool isRunning() const { return m_bus.isConnected(); }
    // A connection for the code under test, to the same private bus.
    QDBusConnection clientConnection() const;
    void changeColorScheme(uint colorScheme);
    // Gives up the portal's name, as on a desktop without a portal.
    void withdraw();

public Q_SLOTS:
    QDBusVariant Read(const QString& settingsNamespace, const QString& key);

Q_SIGNALS:
    void SettingChanged(const QString& settingsNamespace, const QString& key, const QDBusVariant& value);

private:
    QProcess m_daemon;
    QString m_address;
    QDBusConnection m_bus{QString()};
    uint m_colorScheme;
};
