#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The application's user-defaults store: one QSettings for the whole
// application (native format, ~/.config/Quenbridge.conf on Linux).
class UserDefaults {
public:
    static QSettings& store();
};

// A setting whose key is written once, here, with its default.
template <typename T>
class Setting {
public:
    Setting(QString key, T fallback) : m_key(std::move(key)), m_fallback(std::move(fallback)) {}

    const QString& key() const { return m_key; }
    bool isSet() const { return UserDefaults::store().contains(m_key); }
    T value() const
    {
        const QVariant stored = UserDefaults::store().value(m_key);
        return stored.isValid() && stored.canConvert<T>() ? stored.value<T>() : m_fallback;
    }
    void setValue(const T& value) const { UserDefaults::store().setValue(m_key, QVariant::fromValue(value)); }
    void remove() const { UserDefaults::store().remove(m_key); }

private:
    QString m_key;
    T m_fallback;
};
