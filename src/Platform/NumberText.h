#pragma once

#include <QString>

// Numbers written into generated documents (label pages, printed sheets):
// the shortest text that reads back as the same double, never rounded to
// fewer digits, and always with a decimal point so 72 reads "72.0".
// Independent of the locale.
namespace NumberText {

QString shortest(double value);

}
