#include "Views/Settings/Labels/LabelDesignerTexts.h"

#include "Models/QBLabelTemplate.h"

#include <QCoreApplication>

namespace {

// The English names of the model, listed here so they reach the language sources.
[[maybe_unused]] constexpr const char* kElementTypeTranslationKeys[] = {
    QT_TRANSLATE_NOOP("LabelElementType", "Text"),  QT_TRANSLATE_NOOP("LabelElementType", "Barcode"),
    QT_TRANSLATE_NOOP("LabelElementType", "QR Code"), QT_TRANSLATE_NOOP("LabelElementType", "Image"),
    QT_TRANSLATE_NOOP("LabelElementType", "Line"),  QT_TRANSLATE_NOOP("LabelElementType", "Rectangle"),
};

[[maybe_unused]] constexpr const char* kBarcodeFormatTranslationKeys[] = {
    QT_TRANSLATE_NOOP("BarcodeFormat", "Code 128"),
    QT_TRANSLATE_NOOP("BarcodeFormat", "UPC-A"),
    QT_TRANSLATE_NOOP("BarcodeFormat", "EAN-13"),
};

[[maybe_unused]] constexpr const char* kPlaceholderTranslationKeys[] = {
    QT_TRANSLATE_NOOP("LabelPlaceholder", "WO Title"),      QT_TRANSLATE_NOOP("LabelPlaceholder", "WO ID"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Customer Name"), QT_TRANSLATE_NOOP("LabelPlaceholder", "Due Date"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Status"),        QT_TRANSLATE_NOOP("LabelPlaceholder", "Business Name"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Item Name"),     QT_TRANSLATE_NOOP("LabelPlaceholder", "Item SKU"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Serial Number"), QT_TRANSLATE_NOOP("LabelPlaceholder", "Sale Price"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Unit Cost"),     QT_TRANSLATE_NOOP("LabelPlaceholder", "Quantity"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Location"),      QT_TRANSLATE_NOOP("LabelPlaceholder", "Category"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Barcode"),       QT_TRANSLATE_NOOP("LabelPlaceholder", "Reorder Pt"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Description"),   QT_TRANSLATE_NOOP("LabelPlaceholder", "Today's Date"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Product Name"),  QT_TRANSLATE_NOOP("LabelPlaceholder", "Mfg Date"),
    QT_TRANSLATE_NOOP("LabelPlaceholder", "Revision"),
};

constexpr auto kElementTypeIcons = makeRawEnum<LabelElementType>({
    {LabelElementType::Text, u"textformat"},
    {LabelElementType::Barcode, u"barcode"},
    {LabelElementType::QrCode, u"qrcode"},
    {LabelElementType::Image, u"photo"},
    {LabelElementType::Line, u"line.diagonal"},
    {LabelElementType::Rectangle, u"rectangle"},
});

QString translatedDesignerName(const char* context, const QString& english)
{
    return QCoreApplication::translate(context, english.toUtf8().constData());
}

}

namespace LabelDesignerTexts {

QString elementTypeName(LabelElementType type)
{
    return translatedDesignerName("LabelElementType", LabelElementTypes::displayName(type));
}

QString barcodeFormatName(BarcodeFormat format)
{
    return translatedDesignerName("BarcodeFormat", BarcodeFormats::displayName(format));
}

QString placeholderName(LabelPlaceholder placeholder)
{
    return translatedDesignerName("LabelPlaceholder", LabelPlaceholders::displayName(placeholder));
}

QString sizeChoice(const QBLabelTemplate& labelSize)
{
    return labelSize.name() + u" (" + labelSize.dimensionLabel() + u')';
}

QString elementTypeIcon(LabelElementType type)
{
    return kElementTypeIcons.raw(type);
}

}
