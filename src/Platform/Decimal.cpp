#include "Platform/Decimal.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Wide = boost::multiprecision::cpp_int;

// Past this exponent gap the smaller addend lies wholly below the rounding
// digit of a 38-digit sum, and whatever its sign the sum rounds back to the
// larger addend.
constexpr int kNegligibleGap = 2 * Decimal::kMaxDigits;

// Covers the widest exact intermediate: a 38-digit coefficient shifted by at
// most 76 digits, in addition or division.
constexpr int kPowerTableSize = 128;

// Exponents are read into 64 bits; anything longer is out of range anyway.
constexpr qint64 kExponentTextLimit = 1'000'000'000'000;

const Wide& powerOfTen(int exponent)
{
    static const std::array<Wide, kPowerTableSize> powers = [] {
        std::array<Wide, kPowerTableSize> table;
        Wide power = 1;
        for (Wide& entry : table) {
            entry = power;
            power *= 10;
        }
        return table;
    }();
    return powers.at(static_cast<std::size_t>(exponent));
}

int digitCount(const Wide& magnitude)
{
    int digits = 1;
    while (magnitude >= powerOfTen(digits))
        ++digits;
    return digits;
}

// Halves away from zero depend only on whether the dropped part reaches one
// half of the last kept digit.
Wide dropDigitsRoundingHalfUp(const Wide& magnitude, int droppedDigits)
{
    Wide quotient;
    Wide remainder;
    boost::multiprecision::divide_qr(magnitude, powerOfTen(droppedDigits), quotient, remainder);
    if (remainder * 2 >= powerOfTen(droppedDigits))
        ++quotient;
    return quotient;
}

Wide magnitudeOf(const boost::multiprecision::int128_t& coefficient)
{
    return Wide(boost::multiprecision::abs(coefficient));
}

int asciiDigit(QChar character)
{
    const char16_t code = character.unicode();
    return code >= u'0' && code <= u'9' ? code - u'0' : -1;
}

bool isSign(QStringView text, qsizetype at)
{
    return at < text.size() && (text[at] == u'+' || text[at] == u'-');
}

// Digits a machine word always holds: fewer than 2^64 has.
constexpr int kWordDigits = 18;

std::string magnitudeDigits(const boost::multiprecision::int128_t& coefficient)
{
    const auto magnitude = boost::multiprecision::abs(coefficient);
    if (magnitude > std::numeric_limits<quint64>::max())
        return magnitude.str();
    std::array<char, 24> buffer;
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<quint64>(magnitude));
    return std::string(buffer.data(), written.ptr);
}

// Most amounts have coefficients of at most 18 digits. Their product has at
// most 36 digits and their sum, aligned by at most 18 digits, at most 37:
// neither needs rounding, and 128 machine bits hold them exactly where the
// arbitrary-precision path allocates at every step.
constexpr qint64 kDecimalNarrowLimit = 1'000'000'000'000'000'000;

std::optional<qint64> narrowDecimalCoefficient(const boost::multiprecision::int128_t& coefficient)
{
    if (coefficient <= -kDecimalNarrowLimit || coefficient >= kDecimalNarrowLimit)
        return std::nullopt;
    return static_cast<qint64>(coefficient);
}

__extension__ typedef __int128 DecimalNarrow;
__extension__ typedef unsigned __int128 DecimalNarrowMagnitude;

DecimalNarrow decimalNarrowPowerOfTen(int exponent)
{
    DecimalNarrow power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// A nonzero exact result as Decimal holds it: the coefficient without
// trailing zeros, and its exponent, which must stay within int.
std::pair<boost::multiprecision::int128_t, int> normalisedDecimalNarrow(DecimalNarrow coefficient, qint64 exponent)
{
    const bool negative = coefficient < 0;
    auto magnitude = static_cast<DecimalNarrowMagnitude>(negative ? -coefficient : coefficient);
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        ++exponent;
    }
    if (exponent < std::numeric_limits<int>::min() || exponent > std::numeric_limits<int>::max())
        throw std::overflow_error("Decimal exponent out of range");
    boost::multiprecision::int128_t held = static_cast<quint64>(magnitude >> 64);
    held <<= 64;
    held += static_cast<quint64>(magnitude);
    return {negative ? boost::multiprecision::int128_t(-held) : held, static_cast<int>(exponent)};
}

} // namespace

Decimal::Decimal(qint64 integer)
    : m_coefficient(integer)
{
    while (!isZero() && m_coefficient % 10 == 0) {
        m_coefficient /= 10;
        ++m_exponent;
    }
}

Decimal::Decimal(Coefficient coefficient, int exponent)
    : m_coefficient(coefficient)
    , m_exponent(exponent)
{
}

std::optional<Decimal> Decimal::fromWide(Wide coefficient, qint64 exponent)
{
    if (coefficient.is_zero())
        return Decimal();
    const bool negative = coefficient.sign() < 0;
    Wide magnitude = negative ? Wide(-coefficient) : std::move(coefficient);
    const int excess = digitCount(magnitude) - kMaxDigits;
    if (excess > 0) {
        magnitude = dropDigitsRoundingHalfUp(magnitude, excess);
        exponent += excess;
    }
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        ++exponent;
    }
    if (exponent < std::numeric_limits<int>::min() || exponent > std::numeric_limits<int>::max())
        return std::nullopt;
    const auto held = static_cast<Coefficient>(magnitude);
    return Decimal(negative ? Coefficient(-held) : held, static_cast<int>(exponent));
}

// The same as fromWide() for a magnitude of at most 18 digits, which never
// needs rounding.
std::optional<Decimal> Decimal::fromWord(bool negative, quint64 magnitude, qint64 exponent)
{
    if (magnitude == 0)
        return Decimal();
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        ++exponent;
    }
    if (exponent < std::numeric_limits<int>::min() || exponent > std::numeric_limits<int>::max())
        return std::nullopt;
    const Coefficient held(magnitude);
    return Decimal(negative ? Coefficient(-held) : held, static_cast<int>(exponent));
}

Decimal Decimal::fromWideOrThrow(Wide coefficient, qint64 exponent)
{
    if (std::optional<Decimal> value = fromWide(std::move(coefficient), exponent))
        return *value;
    throw std::overflow_error("Decimal exponent out of range");
}

std::optional<Decimal> Decimal::fromString(QStringView text)
{
    qsizetype at = 0;
    const bool negative = isSign(text, at) && text[at] == u'-';
    if (isSign(text, at))
        ++at;

    // Only the first 38 significant digits are kept; the next one alone
    // decides the rounding, the rest only move the exponent. Most numbers
    // have few digits: they are read in a machine word, the rest in 128 bits.
    quint64 word = 0;
    bool inWord = true;
    Coefficient coefficient = 0;
    int significantDigits = 0;
    int firstDroppedDigit = -1;
    int mantissaDigits = 0;
    qint64 exponent = 0;
    bool afterDot = false;
    for (; at < text.size(); ++at) {
        if (text[at] == u'.' && !afterDot) {
            afterDot = true;
            continue;
        }
        const int digit = asciiDigit(text[at]);
        if (digit < 0)
            break;
        ++mantissaDigits;
        if (significantDigits < kMaxDigits) {
            if (inWord && significantDigits == kWordDigits) {
                coefficient = word;
                inWord = false;
            }
            if (inWord)
                word = word * 10 + quint64(digit);
            else
                coefficient = coefficient * 10 + digit;
            if (!inWord || word != 0)
                ++significantDigits;
            if (afterDot)
                --exponent;
        } else {
            if (firstDroppedDigit < 0)
                firstDroppedDigit = digit;
            if (!afterDot)
                ++exponent;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        const bool negativeExponent = isSign(text, at) && text[at] == u'-';
        if (isSign(text, at))
            ++at;
        const qsizetype exponentStart = at;
        qint64 written = 0;
        for (; at < text.size() && asciiDigit(text[at]) >= 0; ++at) {
            written = written * 10 + asciiDigit(text[at]);
            if (written > kExponentTextLimit)
                return std::nullopt;
        }
        if (at == exponentStart)
            return std::nullopt;
        exponent += negativeExponent ? -written : written;
    }
    if (at != text.size())
        return std::nullopt;

    if (inWord)
        return fromWord(negative, word, exponent);
    if (firstDroppedDigit >= 5)
        ++coefficient;
    const Wide magnitude(coefficient);
    return fromWide(negative ? Wide(-magnitude) : magnitude, exponent);
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    std::array<char, 32> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return fromString(QString::fromLatin1(buffer.data(), written.ptr - buffer.data()));
}

std::optional<Decimal> Decimal::divide(const Decimal& dividend, const Decimal& divisor)
{
    if (divisor.isZero())
        return std::nullopt;
    if (dividend.isZero())
        return Decimal();
    // Scaled so the quotient has at least 39 digits. Truncating it rounds the
    // same as the exact quotient would: what it discards is less than one unit
    // of a digit that rounding drops anyway.
    const Wide dividendMagnitude = magnitudeOf(dividend.m_coefficient);
    const Wide divisorMagnitude = magnitudeOf(divisor.m_coefficient);
    const int scale = kMaxDigits + 1 + digitCount(divisorMagnitude) - digitCount(dividendMagnitude);
    const Wide quotient = Wide(dividend.m_coefficient) * powerOfTen(scale) / Wide(divisor.m_coefficient);
    return fromWideOrThrow(quotient, qint64(dividend.m_exponent) - divisor.m_exponent - scale);
}

QString Decimal::toString() const
{
    if (isZero())
        return QStringLiteral("0");
    const std::string text = toAscii();
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string Decimal::toAscii() const
{
    if (isZero())
        return "0";
    std::string digits = magnitudeDigits(m_coefficient);
    if (m_exponent >= 0) {
        digits.append(static_cast<std::size_t>(m_exponent), '0');
    } else {
        const auto fractionDigits = static_cast<std::size_t>(-qint64(m_exponent));
        if (digits.size() > fractionDigits)
            digits.insert(digits.size() - fractionDigits, 1, '.');
        else
            digits = "0." + std::string(fractionDigits - digits.size(), '0') + digits;
    }
    if (isNegative())
        digits.insert(0, 1, '-');
    return digits;
}

double Decimal::toDouble() const
{
    // Digits and an exponent without a radix character read the same in
    // every locale, and strtod rounds them correctly.
    const std::string text = m_coefficient.str() + 'e' + std::to_string(m_exponent);
    return std::strtod(text.c_str(), nullptr);
}

Decimal Decimal::abs() const
{
    return Decimal(boost::multiprecision::abs(m_coefficient), m_exponent);
}

Decimal Decimal::rounded(int scale) const
{
    const qint64 targetExponent = -qint64(scale);
    if (m_exponent >= targetExponent)
        return *this;
    const qint64 droppedDigits = targetExponent - m_exponent;
    if (droppedDigits > kMaxDigits)
        return Decimal();
    const Wide magnitude = dropDigitsRoundingHalfUp(magnitudeOf(m_coefficient), static_cast<int>(droppedDigits));
    return fromWideOrThrow(isNegative() ? Wide(-magnitude) : magnitude, targetExponent);
}

Decimal Decimal::operator-() const
{
    return Decimal(-m_coefficient, m_exponent);
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    return *this = *this + other;
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    return *this = *this - other;
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    return *this = *this * other;
}

Decimal& Decimal::operator/=(const Decimal& other)
{
    return *this = *this / other;
}

Decimal operator+(const Decimal& left, const Decimal& right)
{
    if (left.isZero())
        return right;
    if (right.isZero())
        return left;
    const bool leftIsCoarser = left.m_exponent >= right.m_exponent;
    const Decimal& coarse = leftIsCoarser ? left : right;
    const Decimal& fine = leftIsCoarser ? right : left;
    const qint64 gap = qint64(coarse.m_exponent) - fine.m_exponent;
    if (gap > kNegligibleGap)
        return coarse;
    const std::optional<qint64> narrowCoarse = narrowDecimalCoefficient(coarse.m_coefficient);
    const std::optional<qint64> narrowFine = narrowDecimalCoefficient(fine.m_coefficient);
    if (narrowCoarse && narrowFine && gap <= kWordDigits) {
        const DecimalNarrow sum =
            DecimalNarrow(*narrowCoarse) * decimalNarrowPowerOfTen(static_cast<int>(gap)) + *narrowFine;
        if (sum == 0)
            return Decimal();
        const auto [coefficient, exponent] = normalisedDecimalNarrow(sum, fine.m_exponent);
        return Decimal(coefficient, exponent);
    }
    const Wide sum = Wide(coarse.m_coefficient) * powerOfTen(static_cast<int>(gap)) + Wide(fine.m_coefficient);
    return Decimal::fromWideOrThrow(sum, fine.m_exponent);
}

Decimal operator-(const Decimal& left, const Decimal& right)
{
    return left + -right;
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    const std::optional<qint64> narrowLeft = narrowDecimalCoefficient(left.m_coefficient);
    const std::optional<qint64> narrowRight = narrowDecimalCoefficient(right.m_coefficient);
    if (narrowLeft && narrowRight) {
        const DecimalNarrow product = DecimalNarrow(*narrowLeft) * *narrowRight;
        if (product == 0)
            return Decimal();
        const auto [coefficient, exponent] =
            normalisedDecimalNarrow(product, qint64(left.m_exponent) + right.m_exponent);
        return Decimal(coefficient, exponent);
    }
    const Wide product = Wide(left.m_coefficient) * Wide(right.m_coefficient);
    return Decimal::fromWideOrThrow(product, qint64(left.m_exponent) + right.m_exponent);
}

Decimal operator/(const Decimal& left, const Decimal& right)
{
    if (std::optional<Decimal> quotient = Decimal::divide(left, right))
        return *quotient;
    throw std::domain_error("Decimal division by zero");
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    const int leftSign = left.m_coefficient.sign();
    const int rightSign = right.m_coefficient.sign();
    if (leftSign != rightSign || leftSign == 0)
        return leftSign <=> rightSign;

    const Wide leftMagnitude = magnitudeOf(left.m_coefficient);
    const Wide rightMagnitude = magnitudeOf(right.m_coefficient);
    const int leftDigits = digitCount(leftMagnitude);
    const int rightDigits = digitCount(rightMagnitude);
    // Position of the leading digit; equal positions leave the coefficients
    // at most 37 digits apart, so aligning them stays small.
    const qint64 leftLead = qint64(left.m_exponent) + leftDigits;
    const qint64 rightLead = qint64(right.m_exponent) + rightDigits;
    std::strong_ordering magnitudeOrder = leftLead <=> rightLead;
    if (magnitudeOrder == 0) {
        const int widest = std::max(leftDigits, rightDigits);
        const Wide leftAligned = leftMagnitude * powerOfTen(widest - leftDigits);
        const Wide rightAligned = rightMagnitude * powerOfTen(widest - rightDigits);
        magnitudeOrder = leftAligned.compare(rightAligned) <=> 0;
    }
    return leftSign > 0 ? magnitudeOrder : 0 <=> magnitudeOrder;
}

size_t Decimal::hash(size_t seed) const noexcept
{
    const Coefficient magnitude = boost::multiprecision::abs(m_coefficient);
    const auto low = static_cast<quint64>(magnitude & std::numeric_limits<quint64>::max());
    const auto high = static_cast<quint64>(magnitude >> 64);
    return qHashMulti(seed, isNegative(), low, high, m_exponent);
}
