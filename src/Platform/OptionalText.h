#pragma once

#include <QString>

#include <optional>

// Optional texts as the records keep them: an absent value and an empty one
// read alike on screens and in documents, but only what a user actually typed
// is stored.
namespace OptionalText {

inline bool hasText(const std::optional<QString>& value)
{
    return value && !value->isEmpty();
}

// "-" stands in for an absent value; an empty one shows as it is.
inline QString orDash(const std::optional<QString>& value)
{
    return value.value_or(QStringLiteral("-"));
}

// A field left empty is stored absent.
inline std::optional<QString> unlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

}
