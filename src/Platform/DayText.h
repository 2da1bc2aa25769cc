#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// The calendar day as component fields store it, "2025-03-14", so a value
// reads the same on every machine whatever its locale.
namespace DayText {

QString format(QDate day);
// None for text in any other form, "14/03/2025" included.
std::optional<QDate> parse(QStringView text);

}
