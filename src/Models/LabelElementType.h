#pragma once

#include "Platform/RawEnum.h"

// The kind of a label element; the designer's palette shows them in this order.
enum class LabelElementType { Text, Barcode, QrCode, Image, Line, Rectangle };

inline constexpr auto kLabelElementTypes = makeRawEnum<LabelElementType>({
    {LabelElementType::Text, u"text"},
    {LabelElementType::Barcode, u"barcode"},
    {LabelElementType::QrCode, u"qrCode"},
    {LabelElementType::Image, u"image"},
    {LabelElementType::Line, u"line"},
    {LabelElementType::Rectangle, u"rectangle"},
});

namespace LabelElementTypes {

// The English name of the palette and the inspector ("QR Code").
QString displayName(LabelElementType type);

}
