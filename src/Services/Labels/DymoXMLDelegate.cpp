#include "Services/Labels/DymoXMLDelegate.h"

#include "Models/LabelPlaceholder.h"
#include "Services/Labels/DymoImportService.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDymoDefaultFontSize = 12;
// The frame of an object whose file gives none, before division.
constexpr DymoFrame kDymoFrameWhenAbsent{0, 0, 0.5, 0.2};
constexpr double kDymoSmallestSize = 0.02;

bool isDymoObjectName(QStringView name)
{
    return name == u"TextObject" || name == u"ImageObject" || name == u"CounterObject"
        || name == u"DateTimeObject" || name == u"ShapeObject" || name == u"BarcodeObject";
}

// A number as the file writes it, whatever the user's language. "nan",
// "inf" and numbers too large for a double are no numbers.
std::optional<double> dymoNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// X and Y of a DYMOPoint, Width and Height of a Size; anything else leaves the frame as it is.
void applyDymoFrameValue(std::optional<DymoFrame>& frame, QStringView name, QStringView parent, const QString& text)
{
    double DymoFrame::*field = nullptr;
    if (parent == u"DYMOPoint" && name == u"X")
        field = &DymoFrame::x;
    else if (parent == u"DYMOPoint" && name == u"Y")
        field = &DymoFrame::y;
    else if (parent == u"Size" && name == u"Width")
        field = &DymoFrame::width;
    else if (parent == u"Size" && name == u"Height")
        field = &DymoFrame::height;
    if (!field)
        return;
    if (!frame)
        frame = DymoFrame{};
    (*frame).*field = dymoNumber(text).value_or(0);
}

// Base64 broken over lines as files carry it: every white space goes, then
// the rest must decode exactly, padding included.
std::optional<QByteArray> decodeDymoPicture(QStringView base64)
{
    QByteArray ascii(base64.size(), Qt::Uninitialized);
    char* end = ascii.data();
    for (const QChar c : base64) {
        if (c.isSpace())
            continue;
        if (c.unicode() > 0x7f)
            return std::nullopt;
        *end++ = char(c.unicode());
    }
    ascii.truncate(end - ascii.constData());
    if (ascii.size() % 4 != 0)
        return std::nullopt;
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(std::move(ascii), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}

QString dymoAlignment(QStringView alignment)
{
    if (alignment == u"Center")
        return QStringLiteral("center");
    if (alignment == u"Right")
        return QStringLiteral("trailing");
    return QStringLiteral("leading");
}

// The object's frame as it lies on the label once its rotation is applied.
DymoFrame rotatedDymoFrame(const DymoFrame& frame, QStringView rotation, double labelWidth, double labelHeight)
{
    const auto [x, y, w, h] = frame;
    if (rotation == u"Rotation90")
        return {x, y, h, w};
    if (rotation == u"Rotation180")
        return {labelWidth - x - w, labelHeight - y - h, w, h};
    if (rotation == u"Rotation270")
        return {labelWidth - x - h, y, h, w};
    return frame;
}

// Within [low, high]; a sum that overflowed to infinity lands on an end.
double dymoFraction(double value, double low, double high)
{
    if (std::isnan(value))
        return low;
    return std::clamp(value, low, high);
}

LabelElement dymoElement(const ParsedDymoObject& object)
{
    LabelElement element;
    const auto textElement = [&](LabelElementType type, const QString& content) {
        element.type = type;
        element.content = content;
        element.fontSize = object.fontSize;
        element.fontWeight = object.isBold ? QStringLiteral("bold") : QStringLiteral("regular");
        element.alignment = dymoAlignment(object.alignment);
    };
    if (object.type == u"TextObject") {
        const QString text = object.text.trimmed();
        textElement(LabelElementType::Text, text.isEmpty() ? QStringLiteral("Text") : text);
    } else if (object.type == u"CounterObject") {
        textElement(LabelElementType::Text,
                    object.counterPrefix.trimmed() + kLabelPlaceholders.raw(LabelPlaceholder::SerialNumber));
    } else if (object.type == u"DateTimeObject") {
        textElement(LabelElementType::Text, kLabelPlaceholders.raw(LabelPlaceholder::DateToday));
    } else if (object.type == u"BarcodeObject") {
        textElement(LabelElementType::Barcode, object.barcodeText.isEmpty()
                                                   ? kLabelPlaceholders.raw(LabelPlaceholder::BarcodeValue)
                                                   : object.barcodeText);
    } else if (object.type == u"ImageObject") {
        element.type = LabelElementType::Image;
    } else {
        element.type = LabelElementType::Rectangle;
    }
    return element;
}

}

void DymoXMLDelegate::startElement(QStringView name)
{
    m_elementStack.append(name.toString());
    // Keeps its buffer: a label has hundreds of thousands of elements.
    m_currentContent.resize(0);
    if (name == u"LabelObjects")
        m_insideLabelObjects = true;
    if (name == u"DYMORect" && !m_insideLabelObjects)
        m_insideDYMORect = true;
    if (name == u"ObjectLayout")
        m_insideObjectLayout = true;
    if (m_insideLabelObjects && isDymoObjectName(name))
        beginObject(name);
    if (name == u"FormattedText") {
        m_insideFormattedText = true;
        m_collectedTextSpans.clear();
    }
}

void DymoXMLDelegate::characters(QStringView text)
{
    m_currentContent.append(text);
}

void DymoXMLDelegate::endElement(QStringView name)
{
    const QString text = m_currentContent.trimmed();
    if (name == u"LabelName" && !m_insideLabelObjects)
        m_labelName = text;
    // A DYMORect among the objects is a shape, not the printable area.
    if (m_insideDYMORect && !m_insideLabelObjects && !m_insideObjectLayout)
        applyDymoFrameValue(m_printableRect, name, parentName(), text);
    if (name == u"DYMORect" && !m_insideLabelObjects)
        m_insideDYMORect = false;
    if (m_insideObjectLayout && m_currentObjectType)
        applyDymoFrameValue(m_currentObjectLayout, name, parentName(), text);
    if (name == u"ObjectLayout")
        m_insideObjectLayout = false;
    if (m_currentObjectType)
        takeObjectProperty(name, text);
    if (name == u"FormattedText") {
        m_insideFormattedText = false;
        m_currentText = m_collectedTextSpans.join(u' ');
    }
    if (isDymoObjectName(name) && m_currentObjectType == name)
        finishObject(name);
    if (name == u"LabelObjects")
        m_insideLabelObjects = false;
    if (!m_elementStack.isEmpty())
        m_elementStack.removeLast();
    m_currentContent.resize(0);
}

QStringView DymoXMLDelegate::parentName() const
{
    if (m_elementStack.size() < 2)
        return {};
    return m_elementStack.at(m_elementStack.size() - 2);
}

void DymoXMLDelegate::beginObject(QStringView name)
{
    m_currentObjectType = name.toString();
    m_currentObjectLayout.reset();
    m_currentRotation = QStringLiteral("Rotation0");
    m_currentFontSize = kDymoDefaultFontSize;
    m_currentIsBold = false;
    m_currentAlignment = QStringLiteral("Left");
    m_currentText.clear();
    m_currentImageBase64.clear();
    m_currentCounterPrefix.clear();
    m_currentBarcodeText.clear();
    m_collectedTextSpans.clear();
}

// A later value replaces an earlier one, at any depth inside the object.
void DymoXMLDelegate::takeObjectProperty(QStringView name, const QString& text)
{
    const QString& type = *m_currentObjectType;
    if (name == u"Rotation") {
        m_currentRotation = text;
    } else if (name == u"FontSize") {
        m_currentFontSize = dymoNumber(text).value_or(kDymoDefaultFontSize);
    } else if (name == u"IsBold") {
        m_currentIsBold = text.toLower() == u"true";
    } else if (name == u"HorizontalAlignment") {
        m_currentAlignment = text;
    } else if (name == u"Data") {
        if (type == u"ImageObject")
            m_currentImageBase64 = text;
    } else if (name == u"Text") {
        if (m_insideFormattedText)
            m_collectedTextSpans.append(text);
        else if (type == u"BarcodeObject")
            m_currentBarcodeText = text;
    } else if (name == u"Prefix") {
        if (type == u"CounterObject")
            m_currentCounterPrefix = text;
    }
}

void DymoXMLDelegate::finishObject(QStringView name)
{
    ParsedDymoObject object{
        .type = name.toString(),
        .layout = m_currentObjectLayout.value_or(kDymoFrameWhenAbsent),
        .rotation = m_currentRotation,
        .text = m_currentText,
        .fontSize = m_currentFontSize,
        .isBold = m_currentIsBold,
        .alignment = m_currentAlignment,
        .imageData = std::nullopt,
        .counterPrefix = m_currentCounterPrefix,
        .barcodeText = m_currentBarcodeText,
    };
    if (name == u"ImageObject" && !m_currentImageBase64.isEmpty())
        object.imageData = decodeDymoPicture(m_currentImageBase64);
    m_parsedObjects.append(std::move(object));
    m_currentObjectType.reset();
}

Result<DymoParseResult> DymoXMLDelegate::buildResult() const
{
    if (!m_printableRect || !(m_printableRect->width > 0) || !(m_printableRect->height > 0)) {
        return Error{DymoImportErrors::description(DymoImportError::NoPrintableArea),
                     int(DymoImportError::NoPrintableArea)};
    }
    // The rectangle's own x and y play no part: positions count from the label's corner.
    const double labelWidth = m_printableRect->width;
    const double labelHeight = m_printableRect->height;
    DymoParseResult result{
        .labelName = m_labelName,
        .modelNumber = DymoImportService::modelNumber(m_labelName),
        .printableWidth = labelWidth,
        .printableHeight = labelHeight,
        .elements = {},
        .imageDataEntries = {},
    };
    result.elements.reserve(m_parsedObjects.size());
    for (const ParsedDymoObject& object : m_parsedObjects) {
        const DymoFrame frame = rotatedDymoFrame(object.layout, object.rotation, labelWidth, labelHeight);
        LabelElement element = dymoElement(object);
        element.x = dymoFraction(frame.x / labelWidth, 0, 1);
        element.y = dymoFraction(frame.y / labelHeight, 0, 1);
        element.width = dymoFraction(frame.width / labelWidth, kDymoSmallestSize, 1);
        element.height = dymoFraction(frame.height / labelHeight, kDymoSmallestSize, 1);
        if (object.type == u"ImageObject" && object.imageData)
            result.imageDataEntries.append({result.elements.size(), *object.imageData});
        result.elements.append(std::move(element));
    }
    return result;
}
