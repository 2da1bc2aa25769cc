#pragma once

#include "Platform/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

// The data map of one server change, read strictly key by key: a reader
// answers none when the key is absent or its text does not convert, and
// the field then keeps what it holds (a new row, its initial value). The
// put… calls note each key whose field they wrote: what the server now
// holds of the row, for its field snapshot.
class ServerChangeData {
public:
    explicit ServerChangeData(QMap<QString, QString> data) : m_data(std::move(data)) {}

    // As received, the empty text included.
    std::optional<QString> text(const char* key) const;
    // The text, or the empty text when the key is absent: a new row's
    // required text.
    QString textOrEmpty(const char* key) const { return text(key).value_or(QString()); }
    std::optional<qint64> integer(const char* key) const;
    std::optional<Decimal> decimal(const char* key) const;
    // An optional decimal: the empty text clears it (an inner none).
    std::optional<std::optional<Decimal>> optionalDecimal(const char* key) const;
    // Present: true for "true" alone.
    std::optional<bool> flag(const char* key) const;
    // Present: the time, a fraction dropped; an inner none for a text that
    // is no time, the empty text included.
    std::optional<std::optional<QDateTime>> time(const char* key) const;

    // The same, handed to the row's setter when there is a value to write.
    template <typename Row, typename Setter>
    void putText(const char* key, Row& row, Setter set) const
    {
        put(key, text(key), row, set);
    }
    template <typename Row, typename Setter>
    void putInteger(const char* key, Row& row, Setter set) const
    {
        put(key, integer(key), row, set);
    }
    template <typename Row, typename Setter>
    void putDecimal(const char* key, Row& row, Setter set) const
    {
        put(key, decimal(key), row, set);
    }
    template <typename Row, typename Setter>
    void putOptionalDecimal(const char* key, Row& row, Setter set) const
    {
        put(key, optionalDecimal(key), row, set);
    }
    template <typename Row, typename Setter>
    void putFlag(const char* key, Row& row, Setter set) const
    {
        put(key, flag(key), row, set);
    }
    // A present time is always written: none when it does not read.
    template <typename Row, typename Setter>
    void putTime(const char* key, Row& row, Setter set) const
    {
        put(key, time(key), row, set);
    }

    // A key whose field a caller wrote by other means (a link, a blob).
    void noteWritten(const char* key) const { m_written.append(QString::fromLatin1(key)); }
    // The keys written so far, in the order written.
    const QStringList& written() const { return m_written; }

    // The readers of one text, shared with the fuzz entry point.
    //
    // An optional sign and ASCII digits within 64 bits ("^[+-]?[0-9]+$"):
    // " 12", "12.0" and "9223372036854775808" are none.
    static std::optional<qint64> readInteger(QStringView text);
    // No locale, "." as separator; none as well for an exponent no
    // arithmetic could carry.
    static std::optional<Decimal> readDecimal(QStringView text);
    // "True" and "1" are false.
    static bool readFlag(QStringView text) { return text == u"true"; }
    // Standard Base64 (StrictBase64); none for anything else.
    static std::optional<QByteArray> readBytes(QStringView text);

private:
    template <typename Value, typename Row, typename Setter>
    void put(const char* key, const std::optional<Value>& value, Row& row, Setter set) const
    {
        if (!value)
            return;
        (row.*set)(*value);
        noteWritten(key);
    }

    // Shares the change's map (implicitly shared), copying nothing.
    QMap<QString, QString> m_data;
    // Noted while the map is read, which leaves the map itself alone.
    mutable QStringList m_written;
};
