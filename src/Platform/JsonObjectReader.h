#pragma once

#include "Platform/JsonField.h"
#include "Platform/RawEnum.h"

#include <QStringList>
#include <QUuid>

#include <optional>

// Reads the keys of one object of a JSON list kept inside a record. A missing
// key and a JSON null both read as absent, so the caller applies the key's
// default; a value of the wrong JSON type, or one that does not parse, makes
// the whole object unreadable (ok() turns false and stays false).
class JsonObjectReader {
public:
    using Json = JsonField::Json;

    explicit JsonObjectReader(const Json& object);

    bool ok() const { return !m_failed; }

    std::optional<QString> text(const char* key);
    std::optional<bool> flag(const char* key);
    // Integral numbers only; 2.0 is 2, 2.5 is unreadable.
    std::optional<qint64> integer(const char* key);
    // Integral or not; a number written as text is no number.
    std::optional<double> number(const char* key);
    // Hyphenated text, upper or lower case, no braces.
    std::optional<QUuid> uuid(const char* key);
    // Every element must be text.
    std::optional<QStringList> textList(const char* key);
    // Text outside the table's raw values is unreadable.
    template <typename E, std::size_t N>
    std::optional<E> rawCase(const char* key, const RawEnum<E, N>& table)
    {
        const std::optional<QString> raw = text(key);
        if (!raw)
            return std::nullopt;
        const std::optional<E> value = table.fromRaw(*raw);
        return value ? value : fail<E>();
    }

private:
    // Null when the key is missing or holds JSON null.
    const Json* present(const char* key) const;
    template <typename T>
    std::optional<T> fail()
    {
        m_failed = true;
        return std::nullopt;
    }

    const Json& m_object;
    bool m_failed;
};
