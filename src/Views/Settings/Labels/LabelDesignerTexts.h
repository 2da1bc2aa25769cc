#pragma once

#include "Models/BarcodeFormat.h"
#include "Models/LabelElementType.h"
#include "Models/LabelPlaceholder.h"

#include <QString>

class QBLabelTemplate;

// The names of element types, barcode formats and placeholders in the
// interface language.
namespace LabelDesignerTexts {

QString elementTypeName(LabelElementType type);
QString barcodeFormatName(BarcodeFormat format);
QString placeholderName(LabelPlaceholder placeholder);
// How a label size is offered for choosing: "Dymo 30252 Address (3.5" x 1.125")".
QString sizeChoice(const QBLabelTemplate& labelSize);
// The symbol of the element type's tile in the palette.
QString elementTypeIcon(LabelElementType type);

}
