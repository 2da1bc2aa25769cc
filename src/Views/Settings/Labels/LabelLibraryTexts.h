#pragma once

#include "Models/LabelLibraryCategory.h"

#include <QString>

struct LibraryDesignDef;

// The library's names as the user reads them, in the interface language. The
// catalogue keeps its English names: an adopted design is named, and
// recognised, by the English display name whatever the language, so only
// what is shown is translated.
namespace LabelLibraryTexts {

// "Inventory", "Warehouse", … as a title.
QString categoryTitle(LabelLibraryCategory category);
// A concept's name ("Price Tag"); a name the catalogue does not hold comes
// back as it is.
QString conceptTitle(const QString& conceptName);
// The definition's display name with its concept translated: "Preisschild (30334)".
QString shownName(const LibraryDesignDef& definition);

}
