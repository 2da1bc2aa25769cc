#include "Platform/UserInput.h"

#include <algorithm>
#include <limits>

namespace {

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text.at(at)))
        ++at;
    return at;
}

// The length of the longest prefix that reads as a decimal number, or 0.
qsizetype numberPrefixLength(QStringView text)
{
    qsizetype at = 0;
    if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-'))
        ++at;
    const qsizetype integerEnd = skipDigits(text, at);
    bool hasDigits = integerEnd > at;
    at = integerEnd;
    if (at < text.size() && text.at(at) == u'.') {
        const qsizetype fractionEnd = skipDigits(text, at + 1);
        if (fractionEnd > at + 1 || hasDigits) {
            hasDigits = hasDigits || fractionEnd > at + 1;
            at = fractionEnd;
        }
    }
    if (!hasDigits)
        return 0;
    if (at < text.size() && (text.at(at) == u'e' || text.at(at) == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text.at(exponent) == u'+' || text.at(exponent) == u'-'))
            ++exponent;
        const qsizetype exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            at = exponentEnd;
    }
    return at;
}

}

namespace UserInput {

bool isTrimmedAway(QChar character)
{
    // The space is the only space separator in ASCII.
    if (character.unicode() < 0x80)
        return character == u'\t' || character == u' ';
    return character.category() == QChar::Separator_Space;
}

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedAway(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedAway(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin).toString();
}

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isTrimmedAway);
}

QString canonical(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_C);
}

QString caseFolded(QStringView text)
{
    return text.toString().toLower().normalized(QString::NormalizationForm_C);
}

std::optional<Decimal> leadingDecimal(QStringView text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin).isSpace())
        ++begin;
    const QStringView rest = text.mid(begin);
    const qsizetype length = numberPrefixLength(rest);
    if (length == 0)
        return std::nullopt;
    return Decimal::fromString(rest.first(length));
}

std::optional<qint64> wholeNumber(QStringView text)
{
    qsizetype at = 0;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        ++at;
    if (at == text.size() || skipDigits(text, at) != text.size())
        return std::nullopt;
    const bool negative = text.front() == u'-';
    // The magnitude of the smallest qint64 is one more than that of the largest.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    for (; at < text.size(); ++at) {
        const quint64 digit = text.at(at).unicode() - u'0';
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

}
