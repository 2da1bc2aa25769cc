#include "Platform/UuidText.h"

namespace {

constexpr qsizetype kTextLength = 36;

bool isHyphenPosition(qsizetype at)
{
    return at == 8 || at == 13 || at == 18 || at == 23;
}

bool isHexDigit(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F');
}

} // namespace

QString UuidText::format(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

// QUuid alone also takes braces and reads bad text as the nil id, so the
// shape is checked here first.
std::optional<QUuid> UuidText::parse(QStringView text)
{
    if (text.size() != kTextLength)
        return std::nullopt;
    for (qsizetype at = 0; at < kTextLength; ++at) {
        const bool fits = isHyphenPosition(at) ? text[at] == u'-' : isHexDigit(text[at]);
        if (!fits)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

QUuid UuidText::random()
{
    return QUuid::createUuid();
}
