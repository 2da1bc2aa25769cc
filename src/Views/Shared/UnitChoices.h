#pragma once

#include <QString>
#include <QStringList>

// The units of measure the forms offer: the standard units, then a custom
// unit typed by the user, which the forms hold as the marker below.
namespace UnitChoices {

inline constexpr QStringView kCustomMarker = u"__custom__";
// "ea", single pieces: the one unit that needs no units-per-package count.
inline constexpr QStringView kEach = u"ea";

// The 14 standard units in the order the pickers offer them.
const QStringList& standardUnits();
// The typed custom unit while the marker is chosen, else the chosen unit;
// neither is trimmed.
QString effectiveUnit(const QString& unitOfMeasure, const QString& customUnit);
// "Units Per Box": the label of the units-per-package count for a unit.
QString unitsPerLabel(const QString& unit);
// First letter of each word upper case, the rest lower case: "sq ft" gives "Sq Ft".
QString capitalizedWords(const QString& text);

}
