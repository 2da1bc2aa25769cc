/*
 * Converts the texts of a server change into typed values without ever guessing at a malformed
 * one. The keyed readers go through `text` and hand what they find to the static readers or the
 * time parser, so an absent key and an unreadable number both end as none. For optional decimals
 * and times, the outer optional says whether to write and the inner one what to write.
 */
#include "Services/Sync/Apply/ServerChangeData.h"

#include "Platform/StrictBase64.h"
#include "Services/Sync/Wire/SyncTimeFormat.h"

#include <limits>

std::optional<QString> ServerChangeData::text(const char* key) const
{
    const auto found = m_data.constFind(QString::fromLatin1(key));
    if (found == m_data.cend())
        return std::nullopt;
    return *found;
}

std::optional<qint64> ServerChangeData::integer(const char* key) const
{
    const std::optional<QString> value = text(key);
    return value ? readInteger(*value) : std::nullopt;
}

std::optional<Decimal> ServerChangeData::decimal(const char* key) const
{
    const std::optional<QString> value = text(key);
    return value ? readDecimal(*value) : std::nullopt;
}

// Three outcomes: "" gives an outer value holding none, which clears the field; "2.5" gives 2.5;
// an absent key or a text such as "abc" gives an outer none, which leaves the field alone.
std::optional<std::optional<Decimal>> ServerChangeData::optionalDecimal(const char* key) const
{
    const std::optional<QString> value = text(key);
    if (!value)
        return std::nullopt;
    if (value->isEmpty())
        return std::make_optional(std::optional<Decimal>());
    const std::optional<Decimal> read = readDecimal(*value);
    return read ? std::make_optional(read) : std::nullopt;
}

std::optional<bool> ServerChangeData::flag(const char* key) const
{
    const std::optional<QString> value = text(key);
    return value ? std::optional<bool>(readFlag(*value)) : std::nullopt;
}

std::optional<std::optional<QDateTime>> ServerChangeData::time(const char* key) const
{
    const std::optional<QString> value = text(key);
    if (!value)
        return std::nullopt;
    // Unlike a decimal, a present text that is no time still gives an outer value, so the field is
    // cleared.
    return std::make_optional(SyncTimeFormat().parse(*value));
}

std::optional<qint64> ServerChangeData::readInteger(QStringView text)
{
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+'))
        ++at;
    // Covers the empty text and a lone sign, neither of which has a digit.
    if (at == text.size())
        return std::nullopt;
    // Gathered as a negative number, whose range reaches one further.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const char16_t character = text[at].unicode();
        if (character < u'0' || character > u'9')
            return std::nullopt;
        const int digit = character - u'0';
        // Tests before multiplying, as signed overflow is undefined. With value at
        // -922337203685477580, a digit 8 passes and reaches the lowest number exactly; for a digit
        // 9 the bound is -922337203685477579, so it is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The lowest number has no positive counterpart in 64 bits, so negating it would overflow.
    if (value == lowest)
        return std::nullopt;
    return -value;
}

std::optional<Decimal> ServerChangeData::readDecimal(QStringView text)
{
    const std::optional<Decimal> value = Decimal::fromString(text);
    if (!value || !value->fitsArithmetic())
        return std::nullopt;
    return value;
}

std::optional<QByteArray> ServerChangeData::readBytes(QStringView text)
{
    // Any character beyond ASCII is outside the alphabet, and stays so in UTF-8.
    const QByteArray ascii = text.toUtf8();
    return StrictBase64::decode(std::string_view(ascii.constData(), size_t(ascii.size())));
}
