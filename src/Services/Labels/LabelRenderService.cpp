#include "Services/Labels/LabelRenderService.h"

#include "Models/LabelPlaceholder.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/Clock.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/NumberText.h"

#include <QHash>

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDefaultPageWidth = 144;
constexpr double kDefaultPageHeight = 72;
constexpr double kDefaultFontSize = 12;
constexpr double kBarcodeFallbackFontSize = 14;
constexpr double kQrFallbackFontSize = 8;
// The QR fallback's frame, a CSS pixel a side.
constexpr double kQrFallbackFrame = 2 * SymbolSvg::kPointsPerPixel;
// A monospace character is 0.6 em wide in the fonts a browser picks for
// "monospace"; a little more leaves room for the others. A wide (East
// Asian) character takes two.
constexpr double kMonospaceAdvance = 0.62;
// Lines as tall as the monospace fonts' ascent and descent (up to 1.36 em),
// so no line of a text shown whole is clipped by its box.
constexpr double kFallbackLineHeight = 1.4;
// Page sizes are cut to hundredths of a point: the paper a print server is
// told and the page rule then say the same size in the same digits.
constexpr double kPageSizeSteps = 100;
// A renderer of its own costs about as much as laying out some tens of labels.
constexpr qsizetype kFewestPagesPerPart = 50;
constexpr QStringView kDocumentFoot = u"\n</body>\n</html>";

QString token(LabelPlaceholder placeholder)
{
    return kLabelPlaceholders.raw(placeholder);
}

QString dateText(const QDateTime& time)
{
    return LocaleFormatter::shared().abbreviatedDate(time);
}

QString priceText(const Decimal& amount)
{
    // The amount is always in US dollars, whatever the business profile names.
    return LocaleFormatter::shared().currency(amount, u"USD");
}

QString integerText(qint64 value)
{
    return LocaleFormatter::shared().integer(value);
}

QString number(double value)
{
    return NumberText::shortest(value);
}

QString base64(const QByteArray& data)
{
    return QString::fromLatin1(data.toBase64());
}

QString embeddedImage(QStringView type, const QByteArray& data, QStringView imageStyle)
{
    return u"\">\n    <img src=\"data:" + type + u";base64," + base64(data) + u"\" style=\"" + imageStyle
        + u"\" />\n</div>";
}

// The symbol written into the page, centred in its box at its own size. As
// the picture of an <img> it would be a document of its own to the browser,
// which costs a thousand times the drawing on a sheet of labels.
QString codeImage(const QByteArray& svg)
{
    return u" display: flex; align-items: center; justify-content: center;\">\n    " + QString::fromLatin1(svg)
        + u"\n</div>";
}

// A value still holding a token its fields did not fill ("{{barcode}}"):
// "{{" with "}}" somewhere after it.
bool holdsUnresolvedToken(const QString& value)
{
    const qsizetype open = value.indexOf(u"{{");
    return open >= 0 && value.indexOf(u"}}", open + 2) >= 0;
}

// What a barcode or QR element may draw as a symbol; none prints as text.
std::optional<QString> symbolValue(const QString& value)
{
    if (value.isEmpty() || holdsUnresolvedToken(value))
        return std::nullopt;
    return value;
}

// The character cells of a monospace text, and whether a wide (East
// Asian) character, two cells, is among them.
std::pair<qsizetype, bool> monospaceCells(const QString& text)
{
    qsizetype cells = 0;
    bool wide = false;
    for (const char32_t c : text.toUcs4()) {
        const auto width = UEastAsianWidth(u_getIntPropertyValue(UChar32(c), UCHAR_EAST_ASIAN_WIDTH));
        const bool twoCells = width == U_EA_WIDE || width == U_EA_FULLWIDTH;
        cells += twoCells ? 2 : 1;
        wide = wide || twoCells;
    }
    return {cells, wide};
}

// The largest monospace size up to `preferred` at which the whole text
// fits a box of width × height points, on as many lines, broken anywhere,
// as give it the most room.
double wholeTextSize(const QString& text, double preferred, double width, double height)
{
    const auto [counted, wide] = monospaceCells(text);
    const qsizetype cells = std::max<qsizetype>(counted, 1);
    double best = 0;
    for (qsizetype lines = 1; lines <= cells; ++lines) {
        // A line may end a cell short where a wide character goes on to the next.
        const qsizetype perLine = (cells + lines - 1) / lines + (wide ? 1 : 0);
        const double size =
            std::min(width / (double(perLine) * kMonospaceAdvance), height / (double(lines) * kFallbackLineHeight));
        best = std::max(best, size);
        // More lines only shorten them from here on.
        if (double(lines) * kFallbackLineHeight * best > height)
            break;
    }
    // Hundredths of a point, rounded down so the text stays inside.
    return std::min(preferred, std::max(std::floor(best * 100) / 100, 0.01));
}

// The style of a value printed in place of its symbol: monospace, shown
// whole however long, never cut by its box.
QString wholeTextStyle(const QString& text, double preferred, double width, double height)
{
    return u"font-family: monospace; font-size: " + number(wholeTextSize(text, preferred, width, height))
        + u"pt; line-height: " + number(kFallbackLineHeight) + u"; word-break: break-all;";
}

double toPageSteps(double points)
{
    return std::round(points * kPageSizeSteps) / kPageSizeSteps;
}

// What of a page side the HTML-to-PDF conversion lays out: whole CSS
// pixels, the fraction of one cut off.
double laidOutSide(double points)
{
    return std::floor(points / SymbolSvg::kPointsPerPixel + 1e-9) * SymbolSvg::kPointsPerPixel;
}

}

LabelRenderService::Fields LabelRenderService::resolveFields(const QBSerializedUnit* unit,
                                                             const QBInventoryItem* item,
                                                             const QBBusinessSettings* business,
                                                             const std::optional<Fields>& customValues)
{
    Fields fields;
    if (unit) {
        fields.insert(token(LabelPlaceholder::SerialNumber), unit->serialNumber());
        if (const auto made = unit->manufacturedDate())
            fields.insert(token(LabelPlaceholder::MfgDate), dateText(*made));
        if (const auto revision = unit->revision())
            fields.insert(token(LabelPlaceholder::Revision), *revision);
    }
    if (item) {
        fields.insert(token(LabelPlaceholder::ProductName), item->name());
        fields.insert(token(LabelPlaceholder::ItemName), item->name());
        fields.insert(token(LabelPlaceholder::ItemSku), item->sku());
        if (const auto price = item->salePrice())
            fields.insert(token(LabelPlaceholder::SalePrice), priceText(*price));
        fields.insert(token(LabelPlaceholder::UnitCost), priceText(item->unitCost()));
        fields.insert(token(LabelPlaceholder::Quantity), integerText(item->quantity()));
        fields.insert(token(LabelPlaceholder::Location), item->location().value_or(QString()));
        const QBCategory* category = item->category();
        fields.insert(token(LabelPlaceholder::CategoryName), category ? category->name() : QString());
        // Only an absent barcode falls back to the SKU; an empty one stays empty.
        fields.insert(token(LabelPlaceholder::BarcodeValue), item->barcode().value_or(item->sku()));
        fields.insert(token(LabelPlaceholder::ReorderPoint), integerText(item->reorderPoint()));
        fields.insert(token(LabelPlaceholder::ItemDescription), item->itemDescription().value_or(QString()));
    }
    if (business)
        fields.insert(token(LabelPlaceholder::BusinessName), business->businessName());
    fields.insert(token(LabelPlaceholder::DateToday), dateText(Clock::now()));
    if (customValues) {
        for (auto it = customValues->cbegin(); it != customValues->cend(); ++it)
            fields.insert(it.key(), it.value());
    }
    return fields;
}

// One pass from left to right: at each position the longest key that starts
// there is replaced, and the replacement is never scanned again. A key that
// is part of another ("serial_number" inside "{{serial_number}}") then gives
// the same label on every run, whatever order the keys come in.
QString LabelRenderService::substitute(const QString& content, const Fields& fields)
{
    QHash<QChar, QList<const QString*>> keysByFirst;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!it.key().isEmpty())
            keysByFirst[it.key().front()].append(&it.key());
    }
    if (keysByFirst.isEmpty())
        return content;
    for (QList<const QString*>& keys : keysByFirst) {
        std::stable_sort(keys.begin(), keys.end(),
                         [](const QString* a, const QString* b) { return a->size() > b->size(); });
    }
    QString result;
    result.reserve(content.size());
    qsizetype i = 0;
    while (i < content.size()) {
        const auto candidates = keysByFirst.constFind(content.at(i));
        const QString* matched = nullptr;
        if (candidates != keysByFirst.cend()) {
            for (const QString* key : *candidates) {
                if (QStringView(content).sliced(i).startsWith(*key)) {
                    matched = key;
                    break;
                }
            }
        }
        if (matched) {
            result += fields.value(*matched);
            i += matched->size();
        } else {
            result += content.at(i);
            ++i;
        }
    }
    return result;
}

// Labels escape four characters; single quotes and line feeds stay as they are.
QString LabelRenderService::escape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += u"&amp;";
            break;
        case '<':
            escaped += u"&lt;";
            break;
        case '>':
            escaped += u"&gt;";
            break;
        case '"':
            escaped += u"&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString LabelRenderService::renderElements(const QList<LabelElement>& elements, double width, double height,
                                           const Fields& resolvedFields, const Images& images)
{
    QString html;
    for (const LabelElement& element : elements) {
        const double left = element.x * width;
        const double top = element.y * height;
        const double boxWidth = element.width * width;
        const double boxHeight = element.height * height;
        html += u"<div style=\"position: absolute; left: " + number(left) + u"pt; top: " + number(top)
            + u"pt; width: " + number(boxWidth) + u"pt; height: " + number(boxHeight) + u"pt; overflow: hidden;";
        const double fontSize = element.fontSize.value_or(kDefaultFontSize);
        const auto value = [&] { return substitute(element.content.value_or(QString()), resolvedFields); };

        switch (element.type) {
        case LabelElementType::Text: {
            const QString alignment = element.alignment.value_or(QString());
            const QString align = alignment == QLatin1String("trailing") ? QStringLiteral("right")
                : alignment == QLatin1String("center")                  ? QStringLiteral("center")
                                                                        : QStringLiteral("left");
            const QString weight = element.fontWeight.value_or(QString()) == QLatin1String("bold")
                ? QStringLiteral("bold")
                : QStringLiteral("normal");
            html += u" font-size: " + number(fontSize) + u"pt; font-weight: " + weight + u"; text-align: " + align
                + u"; font-family: -apple-system, sans-serif;\">\n    " + escape(value()) + u"\n</div>";
            break;
        }
        case LabelElementType::Barcode: {
            const QString text = value();
            const std::optional<QString> drawn = symbolValue(text);
            if (const auto symbol = drawn ? drawSymbol(element, *drawn, boxWidth, boxHeight) : std::nullopt) {
                html += u" text-align: center;" + codeImage(symbol->svg);
            } else {
                html += u" text-align: center; "
                    + wholeTextStyle(text, std::max(fontSize, kBarcodeFallbackFontSize), boxWidth, boxHeight)
                    + u"\">\n    " + escape(text) + u"\n</div>";
            }
            break;
        }
        case LabelElementType::QrCode: {
            const QString text = value();
            const std::optional<QString> drawn = symbolValue(text);
            if (const auto symbol = drawn ? drawSymbol(element, *drawn, boxWidth, boxHeight) : std::nullopt) {
                html += codeImage(symbol->svg);
            } else {
                const QString shown = u"QR: " + text;
                html += u" display: flex; align-items: center; justify-content: center; text-align: center; "
                    + wholeTextStyle(shown, kQrFallbackFontSize, boxWidth - kQrFallbackFrame,
                                     boxHeight - kQrFallbackFrame)
                    + u" color: #999; border: 1px solid #ccc; box-sizing: border-box;\">\n    " + escape(shown)
                    + u"\n</div>";
            }
            break;
        }
        case LabelElementType::Image: {
            const auto found = element.imageId ? images.constFind(*element.imageId) : images.cend();
            if (found != images.cend()) {
                html += embeddedImage(u"image/png", *found,
                                      u"display: block; width: 100%; height: 100%; object-fit: contain;");
            } else {
                html += u" display: flex; align-items: center; justify-content: center; background: #f0f0f0; "
                        u"color: #999; font-size: 8pt;\">\n    [Image]\n</div>";
            }
            break;
        }
        case LabelElementType::Line:
            html += u" border-bottom: 1px solid #000;\"></div>";
            break;
        case LabelElementType::Rectangle:
            html += u" border: 1px solid #000;\"></div>";
            break;
        }
    }
    return html;
}

std::optional<QSizeF> LabelRenderService::pageSize(const QBLabelDesign& design)
{
    const QBLabelTemplate* size = design.labelTemplate();
    if (!size)
        return std::nullopt;
    const double width = toPageSteps(size->widthPoints());
    return QSizeF(width, design.isDualLabel() ? width : toPageSteps(size->heightPoints()));
}

LabelRenderService::SymbolPrint LabelRenderService::symbolPrint(const LabelElement& element, const QSizeF& label,
                                                                const Fields& fields)
{
    if (element.type != LabelElementType::Barcode && element.type != LabelElementType::QrCode)
        return SymbolPrint::Symbol;
    const std::optional<QString> drawn = symbolValue(substitute(element.content.value_or(QString()), fields));
    const auto symbol = drawn
        ? drawSymbol(element, *drawn, element.width * label.width(), element.height * label.height())
        : std::nullopt;
    if (!symbol)
        return SymbolPrint::Text;
    return symbol->fine ? SymbolPrint::FineSymbol : SymbolPrint::Symbol;
}

QString LabelRenderService::documentHead(const QList<BatchEntry>& entries)
{
    const QBLabelDesign* first = entries.isEmpty() ? nullptr : entries.first().design;
    QSizeF page(kDefaultPageWidth, first && first->isDualLabel() ? kDefaultPageWidth : kDefaultPageHeight);
    if (first)
        page = pageSize(*first).value_or(page);

    return u"<!DOCTYPE html>\n<html>\n<head>\n<style>\n    @page { size: " + number(page.width()) + u"pt "
        + number(page.height())
        + u"pt; margin: 0; }\n    body { margin: 0; padding: 0; font-family: -apple-system, 'Helvetica Neue', "
          u"sans-serif; }\n</style>\n</head>\n<body>\n";
}

QString LabelRenderService::pageBlock(const BatchEntry& entry, const Images& images)
{
    const QBLabelTemplate* size = entry.design->labelTemplate();
    const QSizeF page = *pageSize(*entry.design);
    // The page's block is what of the paper the conversion lays out, so the
    // label never spills onto a page of its own; the label keeps its size
    // inside it, and a fraction of a CSS pixel at its right and bottom edge
    // may be cut.
    const QString w = number(laidOutSide(page.width()));
    const QString h = number(laidOutSide(page.height()));
    const QString label =
        renderElements(entry.design->elements(), size->widthPoints(), size->heightPoints(), entry.fields, images);
    // Each page block is its page's size ("border-box" takes the padding
    // inside) and one piece ("contain: size"), so nothing of a label spills
    // onto the next page: a line of text or a picture reaching the bottom
    // edge is clipped there, not moved on.
    if (entry.design->isDualLabel()) {
        const QString half = u"<div style=\"width: " + number(size->widthPoints()) + u"pt; height: "
            + number(size->heightPoints()) + u"pt; position: relative; overflow: hidden;\">" + label + u"</div>";
        return u"<div style=\"page-break-before: always; width: " + w + u"pt; height: " + h
            + u"pt; position: relative; overflow: hidden; contain: size;\">\n    " + half + u"\n    " + half
            + u"\n</div>";
    }
    return u"<div style=\"page-break-before: always; width: " + w + u"pt; height: " + h
        + u"pt; position: relative; overflow: hidden; padding: 3pt; box-sizing: border-box; "
          u"contain: size;\">\n    "
        + label + u"\n</div>";
}

QString LabelRenderService::renderBatchHTML(const QList<BatchEntry>& entries, const Images& images)
{
    QString html = documentHead(entries);
    bool firstPage = true;
    for (const BatchEntry& entry : entries) {
        if (!entry.design || !entry.design->labelTemplate())
            continue;
        if (!firstPage)
            html += u'\n';
        firstPage = false;
        html += pageBlock(entry, images);
    }
    html += kDocumentFoot;
    return html;
}

QStringList LabelRenderService::renderBatchHTMLParts(const QList<BatchEntry>& entries, const Images& images,
                                                     int parts)
{
    QList<const BatchEntry*> printed;
    for (const BatchEntry& entry : entries) {
        if (entry.design && entry.design->labelTemplate())
            printed.append(&entry);
    }
    const qsizetype count = std::clamp<qsizetype>(printed.size() / kFewestPagesPerPart, 1, std::max(parts, 1));
    if (count == 1)
        return {renderBatchHTML(entries, images)};
    const QString head = documentHead(entries);
    QStringList documents;
    for (qsizetype part = 0; part < count; ++part) {
        QStringList pages;
        for (qsizetype at = printed.size() * part / count; at < printed.size() * (part + 1) / count; ++at)
            pages.append(pageBlock(*printed.at(at), images));
        documents.append(head + pages.join(u'\n') + kDocumentFoot);
    }
    return documents;
}
