#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <optional>

// The application's user-defaults store: one QSettings for the whole
// application (native format, ~/.config/Quenbridge.conf on Linux).
class UserDefaults {
public:
    static QSettings& store();
    // Writes what the store holds to disk now, rather than at some later
    // moment; false when it could not be written.
    static bool syncNow();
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
    // The stored value only when it was stored as a T: a text under the key
    // of a date is none, where value() would convert it. The disk keeps the
    // type of dates and bytes, not of flags and numbers, which read back as
    // texts.
    std::optional<T> storedValue() const
    {
        const QVariant stored = UserDefaults::store().value(m_key);
        if (stored.metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return stored.value<T>();
    }
    void setValue(const T& value) const { UserDefaults::store().setValue(m_key, QVariant::fromValue(value)); }
    void remove() const { UserDefaults::store().remove(m_key); }
    // The same, on disk before they return (a crash right after loses
    // nothing); false when the store could not be written.
    bool setValueNow(const T& value) const
    {
        setValue(value);
        return UserDefaults::syncNow();
    }
    bool removeNow() const
    {
        remove();
        return UserDefaults::syncNow();
    }

private:
    QString m_key;
    T m_fallback;
};
