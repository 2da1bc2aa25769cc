#include "Services/Labels/DymoXMLDelegate.h"

#include "Models/LabelPlaceholder.h"
#include "Services/Labels/DymoImportService.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double kDymoDefaultFontSize = 12;
// The frame of an object whose file gives none, before division.
constexpr DymoFrame kDymoFrameWhenAbsent{0, 0, 0.5, 0.2};
constexpr double kDymoSmallestSize = 0.02;

constexpr double kDymoSmallestLabel = 0.1;
constexpr double kDymoLargestLabel = 100;

bool isDymoObjectName(QStringView name)
{
    return name == u"TextObject" || name == u"ImageObject" || name == u"CounterObject"
        || name == u"DateTimeObject" || name == u"ShapeObject" || name == u"BarcodeObject"
        || name == u"QRCodeObject";
}

// DYMO Connect's QR codes of plain text; the others (a web address, an
// e-mail, a contact) are built from fields this system does not keep.
bool isPlainTextQrCode(const QString& type)
{
    return type.isEmpty() || type == u"QRCodeText";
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

// Base64 broken over lines as files carry it: every white space goes as
// the characters arrive, and what is left must be ASCII.
void appendDymoPictureText(std::optional<QByteArray>& ascii, QStringView text)
{
    if (!ascii)
        return;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (c.unicode() > 0x7f) {
            ascii.reset();
            return;
        }
        ascii->append(char(c.unicode()));
    }
}

// The rest must decode exactly, padding included.
std::optional<QByteArray> decodeDymoPicture(QByteArray ascii)
{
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

// The first value that is not empty; the barcode token when all are.
QString firstOfDymoValues(std::initializer_list<QString> values)
{
    for (const QString& value : values) {
        if (!value.isEmpty())
            return value;
    }
    return kLabelPlaceholders.raw(LabelPlaceholder::BarcodeValue);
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
        textElement(LabelElementType::Barcode, firstOfDymoValues({object.barcodeText, object.codeData}));
    } else if (object.type == u"ImageObject") {
        element.type = LabelElementType::Image;
    } else if (object.type == u"QRCodeObject") {
        element.type = LabelElementType::QrCode;
        element.content = firstOfDymoValues({object.codeData, object.qrHolderValue});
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
    m_collectingPicture = name == u"Data" && m_currentObjectType == u"ImageObject";
    if (m_collectingPicture)
        m_pictureText = QByteArray();
    if (m_insideLabelObjects && parentName() == u"LabelObjects" && !isDymoObjectName(name))
        skip(name);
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
    if (m_collectingPicture) {
        appendDymoPictureText(m_pictureText, text);
        return;
    }
    const qsizetype room = kMostElementText - m_currentContent.size();
    if (room > 0)
        m_currentContent.append(text.left(room));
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
    // Text after a child's end is its parent's again, as for any element.
    m_collectingPicture = !m_elementStack.isEmpty() && m_elementStack.last() == u"Data"
        && m_currentObjectType == u"ImageObject";
    if (m_collectingPicture)
        m_pictureText = QByteArray();
}

void DymoXMLDelegate::skip(QStringView kind)
{
    ++m_objectCount;
    const QString name = kind.toString();
    const auto counted = m_skippedKindIndex.constFind(name);
    if (counted != m_skippedKindIndex.cend()) {
        ++m_skippedObjects[*counted].second;
        return;
    }
    m_skippedKindIndex.insert(name, m_skippedObjects.size());
    m_skippedObjects.append({name, 1});
}

QStringView DymoXMLDelegate::parentName() const
{
    if (m_elementStack.size() < 2)
        return {};
    return m_elementStack.at(m_elementStack.size() - 2);
}

void DymoXMLDelegate::beginObject(QStringView name)
{
    ++m_objectCount;
    m_currentObjectType = name.toString();
    m_currentObjectLayout.reset();
    m_currentRotation = QStringLiteral("Rotation0");
    m_currentFontSize = kDymoDefaultFontSize;
    m_currentIsBold = false;
    m_currentAlignment = QStringLiteral("Left");
    m_currentText.clear();
    m_currentImageBase64 = QByteArray();
    m_currentCounterPrefix.clear();
    m_currentBarcodeText.clear();
    m_currentQrType.clear();
    m_currentCodeData.clear();
    m_currentFirstListedData.reset();
    m_currentQrHolderValue.clear();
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
            m_currentImageBase64 = std::move(m_pictureText);
    } else if (name == u"EQRCodeType") {
        if (type == u"QRCodeObject")
            m_currentQrType = text;
    } else if (name == u"DataString") {
        // Of a MultiDataString's list the first is taken.
        if (type != u"QRCodeObject" && type != u"BarcodeObject")
            return;
        if (parentName() != u"MultiDataString")
            m_currentCodeData = text;
        else if (!m_currentFirstListedData)
            m_currentFirstListedData = text;
    } else if (name == u"Value") {
        if (type == u"QRCodeObject" && parentName() == u"TextDataHolder")
            m_currentQrHolderValue = text;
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
    if (name == u"QRCodeObject" && !isPlainTextQrCode(m_currentQrType)) {
        // Counted once, when it began.
        --m_objectCount;
        skip(name);
        m_currentObjectType.reset();
        return;
    }
    ParsedDymoObject object{
        .type = *m_currentObjectType,
        .layout = m_currentObjectLayout.value_or(kDymoFrameWhenAbsent),
        .rotation = m_currentRotation,
        .text = m_currentText,
        .fontSize = m_currentFontSize,
        .isBold = m_currentIsBold,
        .alignment = m_currentAlignment,
        .imageData = std::nullopt,
        .counterPrefix = m_currentCounterPrefix,
        .barcodeText = m_currentBarcodeText,
        .codeData = m_currentCodeData.isEmpty() ? m_currentFirstListedData.value_or(QString()) : m_currentCodeData,
        .qrHolderValue = m_currentQrHolderValue,
    };
    // Data that cannot be Base64 leaves the image element without a picture.
    if (name == u"ImageObject" && m_currentImageBase64 && !m_currentImageBase64->isEmpty())
        object.imageData = decodeDymoPicture(std::move(*m_currentImageBase64));
    m_parsedObjects.append(std::move(object));
    m_currentObjectType.reset();
}

Result<DymoParseResult> DymoXMLDelegate::buildResult() const
{
    if (!m_printableRect || !(m_printableRect->width > 0) || !(m_printableRect->height > 0)) {
        return Error{DymoImportErrors::description(DymoImportError::NoPrintableArea),
                     int(DymoImportError::NoPrintableArea)};
    }
    const double labelWidth = m_printableRect->width;
    const double labelHeight = m_printableRect->height;
    const auto usable = [](double inches) { return inches >= kDymoSmallestLabel && inches <= kDymoLargestLabel; };
    if (!usable(labelWidth) || !usable(labelHeight)) {
        return Error{DymoImportErrors::unusableSize(labelWidth, labelHeight), int(DymoImportError::UnusableSize)};
    }
    DymoParseResult result{
        .labelName = m_labelName,
        .modelNumber = DymoImportService::modelNumber(m_labelName),
        .printableWidth = labelWidth,
        .printableHeight = labelHeight,
        .elements = {},
        .imageDataEntries = {},
        .skippedObjects = m_skippedObjects,
    };
    result.elements.reserve(m_parsedObjects.size());
    for (const ParsedDymoObject& object : m_parsedObjects) {
        // DYMO Connect places objects on the whole paper; the label is its printable rectangle.
        const DymoFrame onLabel{object.layout.x - m_printableRect->x, object.layout.y - m_printableRect->y,
                                object.layout.width, object.layout.height};
        const DymoFrame frame = rotatedDymoFrame(onLabel, object.rotation, labelWidth, labelHeight);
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
