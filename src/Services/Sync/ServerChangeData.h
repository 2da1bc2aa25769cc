#pragma once

#include "Platform/Decimal.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// The data map of one server change, read strictly key by key: a reader
// answers none when the key is absent or its text does not convert, and
// the field then keeps what it holds (a new row, its initial value).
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

    // The same, handed to the row's setter when there is a value to write.
    template <typename Row, typename Setter>
    void putText(const char* key, Row& row, Setter set) const
    {
        put(text(key), row, set);
    }
    template <typename Row, typename Setter>
    void putInteger(const char* key, Row& row, Setter set) const
    {
        put(integer(key), row, set);
    }
    template <typename Row, typename Setter>
    void putDecimal(const char* key, Row& row, Setter set) const
    {
        put(decimal(key), row, set);
    }
    template <typename Row, typename Setter>
    void putFlag(const char* key, Row& row, Setter set) const
    {
        put(flag(key), row, set);
    }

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
    static void put(const std::optional<Value>& value, Row& row, Setter set)
    {
        if (value)
            (row.*set)(*value);
    }

    // Shares the change's map (implicitly shared), copying nothing.
    QMap<QString, QString> m_data;
};
