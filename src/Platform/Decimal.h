#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>

// An exact decimal number of up to 38 significant digits, so that money and
// quantities add up the way a person computes them on paper. Any result that
// needs more digits is rounded to 38, halves away from zero.
//
// The value is held normalised (no trailing zeros in the coefficient, zero has
// exponent 0), so 2.50 and 2.5 are one and the same value.
//
// Arithmetic whose exponent would leave the range of int throws
// std::overflow_error; no value a shop handles comes near it.
class Decimal {
public:
    static constexpr int kMaxDigits = 38;

    Decimal() = default;
    Decimal(qint64 integer);
    // Binary floating point is never exact; converting must be a visible
    // decision through fromDouble(), not a silent truncation to an integer.
    template <std::floating_point F>
    Decimal(F) = delete;

    // Accepts an optional sign, digits with an optional dot (at least one
    // digit in all) and an optional exponent ("1.5E-2"); nothing else, and
    // never depends on the locale.
    static std::optional<Decimal> fromString(QStringView text);
    // The shortest text that reads back as the same double, so 0.1 is 0.1.
    static std::optional<Decimal> fromDouble(double value);
    // Empty when the divisor is zero; the preferred way to divide.
    static std::optional<Decimal> divide(const Decimal& dividend, const Decimal& divisor);

    // Plain digits without exponent or trailing fraction zeros: "-3.75", "0".
    QString toString() const;
    // The same text as ASCII bytes, for writers that need no QString.
    std::string toAscii() const;
    double toDouble() const;

    // Values a shop handles multiply and divide many times over without the
    // exponent leaving int; text read from outside (a store, a backup) whose
    // exponent lies past this is refused rather than left to throw later.
    static constexpr int kMaxExponentMagnitude = 1 << 20;
    bool fitsArithmetic() const
    {
        return m_exponent >= -kMaxExponentMagnitude && m_exponent <= kMaxExponentMagnitude;
    }

    bool isZero() const { return m_coefficient.is_zero(); }
    bool isNegative() const { return m_coefficient.sign() < 0; }
    Decimal abs() const;
    // Rounds to `scale` fraction digits, halves away from zero.
    Decimal rounded(int scale) const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    // Throws std::domain_error when `other` is zero.
    Decimal& operator/=(const Decimal& other);

    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right);
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    // Throws std::domain_error when `right` is zero; prefer divide().
    friend Decimal operator/(const Decimal& left, const Decimal& right);

    friend bool operator==(const Decimal& left, const Decimal& right) = default;
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);

    friend size_t qHash(const Decimal& value, size_t seed = 0) noexcept { return value.hash(seed); }

private:
    using Coefficient = boost::multiprecision::int128_t;
    // Wide enough for every exact intermediate before rounding to 38 digits.
    using Wide = boost::multiprecision::cpp_int;

    Decimal(Coefficient coefficient, int exponent);
    // Rounds to 38 digits and normalises; empty when the exponent leaves int.
    static std::optional<Decimal> fromWide(Wide coefficient, qint64 exponent);
    static Decimal fromWideOrThrow(Wide coefficient, qint64 exponent);
    static std::optional<Decimal> fromWord(bool negative, quint64 magnitude, qint64 exponent);
    size_t hash(size_t seed) const noexcept;

    Coefficient m_coefficient = 0;
    int m_exponent = 0;
};

Q_DECLARE_METATYPE(Decimal)
