#pragma once

#include "Platform/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <variant>

// One stored field's value. std::monostate is the absent value (NULL): only
// optional fields and unset links hold it, so empty text and zero-length bytes
// stay distinct from absent.
using Value = std::variant<std::monostate, bool, qint64, double, QString, QByteArray,
                           QDateTime, QUuid, Decimal>;

inline bool isAbsent(const Value& value)
{
    return std::holds_alternative<std::monostate>(value);
}

template <typename T>
Value optionalValue(const std::optional<T>& value)
{
    return value ? Value(*value) : Value();
}

template <typename T>
std::optional<T> optionalFrom(const Value& value)
{
    if (const T* held = std::get_if<T>(&value))
        return *held;
    return std::nullopt;
}
