/*
 * Looks up the English name of an element type in a table kept apart from the raw values that
 * label designs store.
 */
#include "Models/LabelElementType.h"

namespace {

constexpr auto kElementTypeNames = makeRawEnum<LabelElementType>({
    {LabelElementType::Text, u"Text"},
    {LabelElementType::Barcode, u"Barcode"},
    {LabelElementType::QrCode, u"QR Code"},
    {LabelElementType::Image, u"Image"},
    {LabelElementType::Line, u"Line"},
    {LabelElementType::Rectangle, u"Rectangle"},
});

}

namespace LabelElementTypes {

QString displayName(LabelElementType type)
{
    return kElementTypeNames.raw(type);
}

}
