/*
 * Gets typed values out of one JSON object: each getter asks present() for the member, then checks
 * or converts it. The shared state is one failure flag, which a getter sets through fail() when it
 * cannot use the value; from then on present() answers null and later getters give none without
 * looking. As none also stands for an absent key, ok() after the last read tells the two apart.
 */
#include "Platform/JsonObjectReader.h"

#include "Platform/UuidText.h"

// Keeps a reference, not a copy, so the object must outlive the reader.
JsonObjectReader::JsonObjectReader(const Json& object)
    : m_object(object), m_failed(!object.is_object())
{
}

const JsonObjectReader::Json* JsonObjectReader::present(const char* key) const
{
    if (m_failed)
        return nullptr;
    const auto found = m_object.find(key);
    if (found == m_object.end() || found->is_null())
        return nullptr;
    return &*found;
}

std::optional<QString> JsonObjectReader::text(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    std::optional<QString> result = JsonField::toText(*value);
    return result ? result : fail<QString>();
}

std::optional<bool> JsonObjectReader::flag(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    return value->is_boolean() ? std::optional<bool>(value->get<bool>()) : fail<bool>();
}

std::optional<qint64> JsonObjectReader::integer(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    const std::optional<qint64> number = JsonField::toWholeNumber(*value);
    return number ? number : fail<qint64>();
}

std::optional<double> JsonObjectReader::number(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    return value->is_number() ? std::optional<double>(value->get<double>()) : fail<double>();
}

std::optional<QUuid> JsonObjectReader::uuid(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    const std::optional<QString> text = JsonField::toText(*value);
    // A value that is no text skips the parse and ends in the same failure as text that does not
    // parse.
    const std::optional<QUuid> parsed = text ? UuidText::parse(*text) : std::nullopt;
    return parsed ? parsed : fail<QUuid>();
}

std::optional<QStringList> JsonObjectReader::textList(const char* key)
{
    const Json* value = present(key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        return fail<QStringList>();
    QStringList list;
    list.reserve(qsizetype(value->size()));
    for (const Json& element : *value) {
        const std::optional<QString> text = JsonField::toText(element);
        // One bad element drops those already read: ["a", 3] gives none and fails the object, not
        // a list of one.
        if (!text)
            return fail<QStringList>();
        list.append(*text);
    }
    return list;
}
