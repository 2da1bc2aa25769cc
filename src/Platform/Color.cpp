#include "Platform/Color.h"

#include <QChar>

namespace {

// A letter outside the basic plane is two UTF-16 units; it counts as one
// character and must not be split when trimming.
qsizetype characterLengthAt(QStringView text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

qsizetype characterLengthBefore(QStringView text, qsizetype end)
{
    return text[end - 1].isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate() ? 2 : 1;
}

bool isLetterOrDigitAt(QStringView text, qsizetype at, qsizetype length)
{
    const char32_t codePoint = length == 2 ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
    return QChar::isLetterOrNumber(codePoint);
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at += characterLengthAt(text, at))
        ++count;
    return count;
}

QStringView trimmedToLettersAndDigits(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        const qsizetype length = characterLengthAt(text, begin);
        if (isLetterOrDigitAt(text, begin, length))
            break;
        begin += length;
    }
    while (end > begin) {
        const qsizetype length = characterLengthBefore(text, end);
        if (isLetterOrDigitAt(text, end - length, length))
            break;
        end -= length;
    }
    return text.sliced(begin, end - begin);
}

int hexDigitValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    return -1;
}

// Reads hex digits up to the first other character. Digits shifted past the
// top bits simply fall off: only the low 32 bits are ever used.
quint64 leadingHexValue(QStringView text)
{
    quint64 value = 0;
    for (const QChar character : text) {
        const int digit = hexDigitValue(character);
        if (digit < 0)
            break;
        value = (value << 4) | quint64(digit);
    }
    return value;
}

int byteAt(quint64 value, int shift)
{
    return int((value >> shift) & 0xFF);
}

} // namespace

Color::Color(QStringView hex)
    : m_color(fromHex(hex))
{
}

QColor Color::fromHex(QStringView hex)
{
    const QStringView trimmed = trimmedToLettersAndDigits(hex);
    const quint64 value = leadingHexValue(trimmed);
    switch (characterCount(trimmed)) {
    case 6:
        return QColor::fromRgb(byteAt(value, 16), byteAt(value, 8), byteAt(value, 0));
    case 8:
        return QColor::fromRgb(byteAt(value, 16), byteAt(value, 8), byteAt(value, 0), byteAt(value, 24));
    default:
        return QColor::fromRgb(0, 0, 0);
    }
}

QString Color::toHex(const QColor& color)
{
    if (!color.isValid())
        return QStringLiteral("F59E0B");
    // Through the 16-bit components in whole numbers: a byte read from hex is
    // stored as byte * 257, and byte * 257 * 255 / 65535 gives the byte
    // exactly, where a floating-point product could land a hair below it.
    // A colour beyond the sRGB gamut is clamped into it by the conversion.
    const QRgba64 rgb = color.toRgb().rgba64();
    const auto byte = [](quint16 component) { return uint(component) * 255u / 65535u; };
    return QStringLiteral("%1%2%3")
        .arg(byte(rgb.red()), 2, 16, QLatin1Char('0'))
        .arg(byte(rgb.green()), 2, 16, QLatin1Char('0'))
        .arg(byte(rgb.blue()), 2, 16, QLatin1Char('0'))
        .toUpper();
}
