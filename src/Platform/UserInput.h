#pragma once

#include "Platform/Decimal.h"

#include <QString>
#include <QStringView>

#include <optional>

// How the forms read what a user typed. Every screen reads names, amounts and
// counts the same way through these, so one item never reads differently in
// two places.
namespace UserInput {

// Removes space separators of every kind and tabs at both ends; line breaks
// stay, since a name may end in one on purpose.
QString trimmed(QStringView text);
bool isBlank(QStringView text);
// Whether trimming removes this character (a space separator or a tab).
bool isTrimmedAway(QChar character);

// The form two texts are compared in: canonically equivalent texts (an
// accented letter precomposed, or a letter and a combining mark) become one
// text (NFC). Every set or map key built from what a user wrote goes
// through this or caseFolded().
QString canonical(QStringView text);
// Lower-cased in full, the same on every machine (no locale), then
// canonical: the key for comparing names without regard to case.
QString caseFolded(QStringView text);

// The number a text starts with, whatever the user's locale: "." is the only
// decimal separator, so "12.50" is 12.5 and "12,50" is 12. Leading white space
// is skipped; "abc" and "" give none.
std::optional<Decimal> leadingDecimal(QStringView text);

// A whole number written in decimal digits with an optional leading "+" or
// "-", nothing else (not even a space), within 64 bits.
std::optional<qint64> wholeNumber(QStringView text);

}
