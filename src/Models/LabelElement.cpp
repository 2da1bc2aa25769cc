/*
 * Converts label elements to and from their JSON form and answers the renderer's questions about
 * weight, alignment and position. Reading and writing both treat a list as a whole: one bad
 * element empties the list read, and one non-finite number stops the write. The list handling lies
 * in JsonField, which is given the per-element functions defined here.
 */
#include "Models/LabelElement.h"

#include "Platform/JsonObjectReader.h"
#include "Platform/UuidText.h"

#include <algorithm>
#include <cmath>

namespace {

using Json = JsonField::Json;

std::optional<LabelElement> decodeElement(const Json& json)
{
    JsonObjectReader reader(json);
    const std::optional<QUuid> id = reader.uuid("id");
    const std::optional<LabelElementType> type = reader.rawCase("type", kLabelElementTypes);
    const std::optional<double> x = reader.number("x");
    const std::optional<double> y = reader.number("y");
    const std::optional<double> width = reader.number("width");
    const std::optional<double> height = reader.number("height");
    // Optional keys go straight into the element, while the required ones wait in locals until
    // they have been checked. Designated initialisers must follow the declaration order of
    // LabelElement.
    LabelElement element{
        .content = reader.text("content"),
        .fontSize = reader.number("fontSize"),
        .fontWeight = reader.text("fontWeight"),
        .alignment = reader.text("alignment"),
        .rotation = reader.number("rotation"),
        .imageId = reader.text("imageId"),
        .barcodeFormat = reader.rawCase("barcodeFormat", kBarcodeFormats),
    };
    // Asked only after every key has been read, so that ok() covers the optional ones too. An
    // optional key of the wrong type must reject the element rather than pass as absent.
    if (!reader.ok() || !id || !type || !x || !y || !width || !height)
        return std::nullopt;
    // Replaces the random id that the default initialiser has just made, so an element keeps its
    // identity through a round trip.
    element.id = *id;
    element.type = *type;
    element.x = *x;
    element.y = *y;
    element.width = *width;
    element.height = *height;
    return element;
}

Json encodeElement(const LabelElement& element)
{
    Json json = Json::object();
    json["id"] = JsonField::toJson(UuidText::format(element.id));
    json["type"] = JsonField::toJson(kLabelElementTypes.raw(element.type));
    json["x"] = element.x;
    json["y"] = element.y;
    json["width"] = element.width;
    json["height"] = element.height;
    // Absent values are omitted rather than written as null. A line with no optional values has
    // just the six keys above.
    if (element.content)
        json["content"] = JsonField::toJson(*element.content);
    if (element.fontSize)
        json["fontSize"] = *element.fontSize;
    if (element.fontWeight)
        json["fontWeight"] = JsonField::toJson(*element.fontWeight);
    if (element.alignment)
        json["alignment"] = JsonField::toJson(*element.alignment);
    if (element.rotation)
        json["rotation"] = *element.rotation;
    if (element.imageId)
        json["imageId"] = JsonField::toJson(*element.imageId);
    if (element.barcodeFormat)
        json["barcodeFormat"] = JsonField::toJson(kBarcodeFormats.raw(*element.barcodeFormat));
    return json;
}

bool hasFiniteNumbers(const LabelElement& element)
{
    // An absent value counts as finite, so a rectangle without a font size can still be written.
    const auto finite = [](std::optional<double> value) { return !value || std::isfinite(*value); };
    return std::isfinite(element.x) && std::isfinite(element.y) && std::isfinite(element.width)
        && std::isfinite(element.height) && finite(element.fontSize) && finite(element.rotation);
}

}

bool LabelElement::isBold() const
{
    // An absent weight compares unequal and so is not bold. The comparison is case-sensitive:
    // "Bold" reads as regular.
    return fontWeight == u"bold";
}

Qt::Alignment LabelElement::horizontalAlignment() const
{
    if (alignment == u"center")
        return Qt::AlignHCenter;
    if (alignment == u"trailing")
        return Qt::AlignTrailing;
    return Qt::AlignLeading;
}

QRectF LabelElement::rectIn(const QSizeF& labelSize) const
{
    // Horizontal values scale by the width and vertical ones by the height. On a label of 252 by
    // 81 points, the box 0.25, 0.5, 0.5, 0.25 becomes 63, 40.5, 126, 20.25. Nothing is clamped, so
    // fractions beyond 1 reach outside the label.
    return {x * labelSize.width(), y * labelSize.height(), width * labelSize.width(),
            height * labelSize.height()};
}

QList<LabelElement> LabelElement::readList(const std::optional<QByteArray>& bytes)
{
    return JsonField::readList<LabelElement>(bytes, decodeElement);
}

std::optional<QByteArray> LabelElement::writeList(const QList<LabelElement>& elements)
{
    // Checked before any encoding, so the caller gets the whole list or nothing. An empty list
    // passes and is written as usual.
    if (!std::all_of(elements.cbegin(), elements.cend(), hasFiniteNumbers))
        return std::nullopt;
    return JsonField::writeList<LabelElement>(elements, encodeElement);
}
