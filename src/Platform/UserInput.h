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

// The number a text starts with, whatever the user's locale: "." is the only
// decimal separator, so "12.50" is 12.5 and "12,50" is 12. Leading white space
// is skipped; "abc" and "" give none.
std::optional<Decimal> leadingDecimal(QStringView text);

// A whole number written in decimal digits with an optional leading "+" or
// "-", nothing else (not even a space), within 64 bits.
std::optional<qint64> wholeNumber(QStringView text);

}
