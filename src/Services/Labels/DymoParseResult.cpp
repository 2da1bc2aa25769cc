#include "Services/Labels/DymoParseResult.h"

#include <QCoreApplication>

#include <map>

namespace {

// The element types as the summary names them, in lower case.
const char* dymoSummaryTypeName(LabelElementType type)
{
    switch (type) {
    case LabelElementType::Text:
        return QT_TRANSLATE_NOOP("DymoParseResult", "text");
    case LabelElementType::Barcode:
        return QT_TRANSLATE_NOOP("DymoParseResult", "barcode");
    case LabelElementType::QrCode:
        return QT_TRANSLATE_NOOP("DymoParseResult", "qr code");
    case LabelElementType::Image:
        return QT_TRANSLATE_NOOP("DymoParseResult", "image");
    case LabelElementType::Line:
        return QT_TRANSLATE_NOOP("DymoParseResult", "line");
    case LabelElementType::Rectangle:
        break;
    }
    return QT_TRANSLATE_NOOP("DymoParseResult", "rectangle");
}

}

QString DymoParseResult::elementSummary() const
{
    // Keyed by the stored name, so the types list in the same order in every language.
    std::map<QString, std::pair<LabelElementType, int>> counts;
    for (const LabelElement& element : elements) {
        auto& entry = counts[kLabelElementTypes.raw(element.type)];
        entry.first = element.type;
        ++entry.second;
    }
    QStringList parts;
    for (const auto& [raw, entry] : counts) {
        parts.append(QCoreApplication::translate("DymoParseResult", "%1 %2")
                         .arg(entry.second)
                         .arg(QCoreApplication::translate("DymoParseResult", dymoSummaryTypeName(entry.first))));
    }
    return QCoreApplication::translate("DymoParseResult", "%1 elements: %2")
        .arg(elements.size())
        .arg(parts.join(QStringLiteral(", ")));
}

QString DymoParseResult::skippedSummary() const
{
    QStringList parts;
    for (const auto& [kind, count] : skippedObjects)
        parts.append(QCoreApplication::translate("DymoParseResult", "%1 %2").arg(count).arg(kind));
    return parts.join(QStringLiteral(", "));
}

namespace DymoImportErrors {

QString description(DymoImportError error)
{
    switch (error) {
    case DymoImportError::InvalidXML:
        return QCoreApplication::translate("DymoImportError", "Could not parse .dymo file");
    case DymoImportError::NoPrintableArea:
        return QCoreApplication::translate("DymoImportError", "No printable area found in .dymo file");
    case DymoImportError::OlderFormat:
        return QCoreApplication::translate(
            "DymoImportError",
            "This .dymo file uses the older DYMO Label Software format, which cannot be imported.");
    case DymoImportError::UnusableSize:
        return QCoreApplication::translate("DymoImportError", "The label size in the file is not usable.");
    case DymoImportError::FileTooLarge:
        break;
    }
    return QCoreApplication::translate("DymoImportError", "The file is larger than 16 MB.");
}

QString unusableSize(double width, double height)
{
    // Six significant digits: 1e+308 stays short, 2.25 stays 2.25.
    const auto inches = [](double value) { return QString::number(value, 'g', 6); };
    return QCoreApplication::translate("DymoImportError", "The label size in the file (%1 × %2 in) is not usable.")
        .arg(inches(width), inches(height));
}

}
