#include "Models/LabelLibraryDesigns.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBSerializedUnit.h"
#include "Models/TargetSize.h"
#include "Platform/FixedClock.h"
#include "Platform/SymbolSvg.h"
#include "Platform/ZintEncoder.h"
#include "Services/Labels/LabelRenderService.h"

#include "BarcodeReader.h"
#include "DefaultLocale.h"
#include "PrintedSymbol.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QSvgRenderer>

// Reaches the renderer's private generators, which only the page uses.
struct LabelRenderServiceProbe {
    static auto code128(const QString& text, double w, double h, SymbolSvg::Grid grid = SymbolSvg::Grid::Thermal)
    {
        return LabelRenderService::generateCode128Image(text, w, h, grid);
    }
    static auto upcA(const QString& text, double w, double h)
    {
        return LabelRenderService::generateUPCAImage(text, w, h);
    }
    static auto ean13(const QString& text, double w, double h)
    {
        return LabelRenderService::generateEAN13Image(text, w, h);
    }
    static auto bars(const std::vector<bool>& modules, double w, double h)
    {
        return LabelRenderService::renderBarModules(modules, w, h);
    }
    static int upcCheck(const QList<int>& digits) { return LabelRenderService::upcCheckDigit(digits); }
    static int eanCheck(const QList<int>& digits) { return LabelRenderService::ean13CheckDigit(digits); }
};

namespace {

using Probe = LabelRenderServiceProbe;
using Fields = LabelRenderService::Fields;

const QDateTime kToday(QDate(2025, 3, 4), QTime(12, 0), Qt::UTC);

using PrintedSymbol::DotRun;
using PrintedSymbol::runsAlongRow;

// Printers of 203 and 300 dpi; an offset puts a picture off the printer's grid.
constexpr double kThermalDpi = 203;
constexpr double kFineDpi = 300;
const QPointF kOffGrid(0.3, 0.7);

QImage printed(const std::optional<QByteArray>& svg, double dpi = kThermalDpi, QPointF offset = kOffGrid)
{
    return svg ? PrintedSymbol::printed(*svg, dpi, offset) : QImage();
}

// The CSS pixels a picture is drawn at.
QSize ownSize(const std::optional<QByteArray>& svg)
{
    return svg ? QSvgRenderer(*svg).defaultSize() : QSize();
}

// What a scanner reads from the printed picture on a white label margin.
constexpr int kPageMargin = 12;

QString decoded(const QImage& picture)
{
    return BarcodeReader::decoded(picture, kPageMargin);
}

// A box of `units` whole grid units (2/203 inch) across, in points: the
// whole CSS pixels that hold them.
double unitsWide(int units)
{
    return std::ceil(units / (0.75 * 101.5 / 72)) * 0.75;
}

// The modules between the first bar and the last of a UPC-A or EAN-13.
constexpr int kUpcBarModules = 95;

// The dots a module of a symbol `modules` wide, measured along row y: the
// symbol's extent from its first dark dot to its last is a whole number of
// dots a module, every bar and space inside is a whole number of modules,
// and the light margins on either side (none where the symbol fills the
// row) differ by a few dots at most. 0 after a failure is reported.
int symbolModuleWidth(const QImage& picture, int y, int modules)
{
    QList<DotRun> runs = runsAlongRow(picture, y);
    const int leftMargin = !runs.isEmpty() && !runs.first().dark ? runs.takeFirst().length : 0;
    const int rightMargin = !runs.isEmpty() && !runs.last().dark ? runs.takeLast().length : 0;
    if (runs.isEmpty()) {
        ADD_FAILURE() << "no symbol in row " << y;
        return 0;
    }
    const int extent = picture.width() - leftMargin - rightMargin;
    if (extent % modules != 0) {
        ADD_FAILURE() << extent << " dots for " << modules << " modules";
        return 0;
    }
    const int moduleWidth = extent / modules;
    for (const DotRun& run : runs)
        EXPECT_EQ(run.length % moduleWidth, 0) << "run at x " << run.start;
    EXPECT_LE(std::abs(leftMargin - rightMargin), 8);
    return moduleWidth;
}

// The smallest rectangle holding every dark dot.
QRect darkBounds(const QImage& picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Inside `symbol` every dot has the colour of its module's top-left dot,
// modules being `moduleWidth` dots square; outside all is light.
void expectWholeModuleSquares(const QImage& picture, const QRect& symbol, int moduleWidth)
{
    const auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    int stray = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool expected = symbol.contains(x, y)
                && dark(symbol.left() + (x - symbol.left()) / moduleWidth * moduleWidth,
                        symbol.top() + (y - symbol.top()) / moduleWidth * moduleWidth);
            stray += dark(x, y) != expected;
        }
    }
    EXPECT_EQ(stray, 0);
}

// A value as the page writes it into its text.
QString escapedForPage(QString value)
{
    return value.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
}

QString documentBody(const QString& html)
{
    const qsizetype start = html.indexOf(u"<body>\n") + 7;
    return html.mid(start, html.lastIndexOf(u"\n</body>") - start);
}

std::unique_ptr<QBLabelTemplate> labelSize(const char* width, const char* height)
{
    return std::make_unique<QBLabelTemplate>(QStringLiteral("Size"), *Decimal::fromString(QString::fromLatin1(width)),
                                             *Decimal::fromString(QString::fromLatin1(height)), false);
}

QString renderOne(QBLabelTemplate* size, const QList<LabelElement>& elements, const Fields& fields = {},
                  const LabelRenderService::Images& images = {})
{
    QBLabelDesign design(QStringLiteral("Design"));
    design.setLabelTemplate(size);
    design.setElements(elements);
    return LabelRenderService::renderBatchHTML({{&design, fields}}, images);
}

// The SVG of the first picture in the page, if any.
std::optional<QByteArray> pictureIn(const QString& html)
{
    static const QRegularExpression inline_(QStringLiteral("<svg [^<]*<path [^>]*/></svg>"));
    const auto match = inline_.match(html);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured().toLatin1();
}

// The CSS pixels a barcode or QR block's picture takes.
QSize requestedSize(const QString& html)
{
    return ownSize(pictureIn(html));
}

} // namespace

TEST(LabelFieldResolution, RecordsGiveTheirTokensInTheLocalesFormats)
{
    const DefaultLocale locale(QStringLiteral("en_US"));
    const FixedClock clock(kToday);

    const Fields alone = LabelRenderService::resolveFields(nullptr, nullptr, nullptr);
    EXPECT_EQ(alone, (Fields{{QStringLiteral("{{date_today}}"), QStringLiteral("Mar 4, 2025")}}));

    QBInventoryItem item(QStringLiteral("Widget"), QStringLiteral("WID-1"), -3, *Decimal::fromString(u"2.5"),
                         1250, 0);
    item.setSalePrice(*Decimal::fromString(u"1234.5"));
    QBBusinessSettings business;
    QBSerializedUnit unit(QStringLiteral("SN-0042"), &item);
    unit.setManufacturedDate(QDateTime(QDate(2024, 12, 31), QTime(12, 0), Qt::UTC));
    const Fields fields = LabelRenderService::resolveFields(&unit, &item, &business);
    const Fields expected{
        {QStringLiteral("{{serial_number}}"), QStringLiteral("SN-0042")},
        {QStringLiteral("{{mfg_date}}"), QStringLiteral("Dec 31, 2024")},
        {QStringLiteral("{{product_name}}"), QStringLiteral("Widget")},
        {QStringLiteral("{{item_name}}"), QStringLiteral("Widget")},
        {QStringLiteral("{{item_sku}}"), QStringLiteral("WID-1")},
        {QStringLiteral("{{sale_price}}"), QStringLiteral("$1,234.50")},
        {QStringLiteral("{{unit_cost}}"), QStringLiteral("$2.50")},
        {QStringLiteral("{{quantity}}"), QStringLiteral("-3")},
        {QStringLiteral("{{location}}"), QString()},
        {QStringLiteral("{{category}}"), QString()},
        {QStringLiteral("{{barcode}}"), QStringLiteral("WID-1")},
        {QStringLiteral("{{reorder_point}}"), QStringLiteral("1250")},
        {QStringLiteral("{{description}}"), QString()},
        {QStringLiteral("{{business_name}}"), business.businessName()},
        {QStringLiteral("{{date_today}}"), QStringLiteral("Mar 4, 2025")},
    };
    EXPECT_EQ(fields, expected);
}

TEST(LabelFieldResolution, AbsentAndEmptyValuesAndHandEnteredOnes)
{
    const DefaultLocale locale(QStringLiteral("en_US"));
    QBInventoryItem item(QStringLiteral("Widget"), QStringLiteral("WID-1"), 0, Decimal(), 0, 0);
    QBCategory category(QStringLiteral("Parts"));
    item.setCategory(&category);
    item.setBarcode(QString());
    item.setLocation(QStringLiteral("Shelf B"));
    QBSerializedUnit unit(QStringLiteral("SN-1"), &item);

    const Fields fields = LabelRenderService::resolveFields(
        &unit, &item, nullptr,
        Fields{{QStringLiteral("{{serial_number}}"), QStringLiteral("HAND-1")},
               {QStringLiteral("{{wo_title}}"), QStringLiteral("Repair")},
               {QStringLiteral("serial_number"), QStringLiteral("plain")}});
    EXPECT_EQ(fields.value(QStringLiteral("{{barcode}}"), QStringLiteral("absent")), QString());
    EXPECT_EQ(fields.value(QStringLiteral("{{category}}")), QStringLiteral("Parts"));
    EXPECT_EQ(fields.value(QStringLiteral("{{location}}")), QStringLiteral("Shelf B"));
    EXPECT_FALSE(fields.contains(QStringLiteral("{{sale_price}}")));
    EXPECT_FALSE(fields.contains(QStringLiteral("{{mfg_date}}")));
    EXPECT_FALSE(fields.contains(QStringLiteral("{{revision}}")));
    EXPECT_FALSE(fields.contains(QStringLiteral("{{business_name}}")));
    EXPECT_EQ(fields.value(QStringLiteral("{{serial_number}}")), QStringLiteral("HAND-1"));
    EXPECT_EQ(fields.value(QStringLiteral("{{wo_title}}")), QStringLiteral("Repair"));
    EXPECT_EQ(fields.value(QStringLiteral("serial_number")), QStringLiteral("plain"));
}

TEST(LabelBarcodes, CheckDigitsFollowTheModuloTenRule)
{
    EXPECT_EQ(Probe::upcCheck({0, 3, 6, 0, 0, 0, 2, 9, 1, 4, 5}), 2);
    EXPECT_EQ(Probe::eanCheck({4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3}), 1);
    EXPECT_EQ(Probe::upcCheck({}), 0);
    EXPECT_EQ(Probe::eanCheck({}), 0);
}

TEST(LabelBarcodes, UpcAFromElevenDigitsOrTwelveWithTheRightCheckDigit)
{
    // 113 units: the 95 modules from the first bar to the last and nine light ones a side.
    const double width = unitsWide(113);
    const auto upc = Probe::upcA(QStringLiteral("03600029145"), width, 30);
    ASSERT_TRUE(upc);
    EXPECT_EQ(ownSize(upc), QSize(int(width / 0.75), 40));
    // At 203 dpi every module is exactly two dots, wherever the page puts the picture.
    for (const QPointF offset : {QPointF(0.3, 0.3), QPointF(0.5, 0.5), QPointF(0.9, 0.9)}) {
        const QImage thermal = printed(upc, kThermalDpi, offset);
        EXPECT_EQ(symbolModuleWidth(thermal, 20, kUpcBarModules), 2);
        EXPECT_NEAR(runsAlongRow(thermal, 20).first().length, 9 * 2, 1);
    }

    EXPECT_EQ(Probe::upcA(QStringLiteral("036000291452"), width, 30), upc);
    EXPECT_EQ(Probe::upcA(QStringLiteral("UPC 0-36000-29145-2"), width, 30), upc);
    // An entered check digit that is wrong would print bars no scanner accepts.
    EXPECT_FALSE(Probe::upcA(QStringLiteral("036000291457"), width, 30));
    // Arabic-Indic digits count by their values; a numeral worth ten has no bars.
    EXPECT_EQ(Probe::upcA(QStringLiteral("٠٣٦٠٠٠٢٩١٤٥"), width, 30), upc);
    EXPECT_FALSE(Probe::upcA(QStringLiteral("0360002914十"), width, 30));
    EXPECT_FALSE(Probe::upcA(QStringLiteral("12345"), width, 30));
    EXPECT_FALSE(Probe::upcA(QStringLiteral("1234567890123"), width, 30));

    // zbar reads a UPC-A as the EAN-13 it is part of.
    EXPECT_EQ(decoded(printed(upc)), QStringLiteral("0036000291452"));
    EXPECT_EQ(decoded(printed(upc, kFineDpi)), QStringLiteral("0036000291452"));
}

TEST(LabelBarcodes, Ean13ParityFromTheFirstDigit)
{
    const double width = unitsWide(113);
    const auto ean = Probe::ean13(QStringLiteral("400638133393"), width, 45);
    ASSERT_TRUE(ean);
    EXPECT_EQ(decoded(printed(ean)), QStringLiteral("4006381333931"));
    EXPECT_EQ(decoded(printed(ean, kFineDpi)), QStringLiteral("4006381333931"));
    EXPECT_EQ(Probe::ean13(QStringLiteral("4006381333931"), width, 45), ean);
    EXPECT_FALSE(Probe::ean13(QStringLiteral("4006381333932"), width, 45));
    // A first digit of 0 writes every left digit in L code, as UPC-A does.
    EXPECT_EQ(Probe::ean13(QStringLiteral("0036000291452"), width, 45), Probe::upcA(QStringLiteral("036000291452"), width, 45));
}

TEST(LabelBarcodes, BarRendererDrawsWholeUnitModulesCentred)
{
    const std::vector<bool> row{false, true, false, true, true, false};
    EXPECT_FALSE(Probe::bars(row, 0.5, 10));
    EXPECT_FALSE(Probe::bars(row, std::numeric_limits<double>::quiet_NaN(), 10));
    EXPECT_FALSE(Probe::bars(row, 10, std::numeric_limits<double>::infinity()));
    // At most 10,000 units (some 98 inches) across.
    EXPECT_TRUE(Probe::bars(row, unitsWide(9999), 2));
    EXPECT_FALSE(Probe::bars(row, unitsWide(10001), 2));
    EXPECT_TRUE(printed(Probe::bars({}, 5, 5)).allGray());
    // Four modules between one light module a side, in 13 units: two units
    // (four 203-dpi dots) each; the light ends and the unit left over make the margins.
    QList<int> widths;
    for (const DotRun& run : runsAlongRow(printed(Probe::bars(row, unitsWide(13), 3)), 2))
        widths.append(run.length);
    ASSERT_EQ(widths.size(), 5);
    EXPECT_EQ(widths.mid(1, 3), (QList<int>{4, 4, 8}));
    // Narrower than a unit a module is not drawn.
    EXPECT_FALSE(Probe::bars(row, unitsWide(3), 3));

    // In 100 units the 95 modules from the first bar to the last get a unit
    // each; what is left over makes what there is of a quiet zone.
    const QImage narrow = printed(Probe::upcA(QStringLiteral("03600029145"), unitsWide(100), 30));
    EXPECT_EQ(symbolModuleWidth(narrow, 15, kUpcBarModules), 2);
    EXPECT_EQ(symbolModuleWidth(printed(Probe::upcA(QStringLiteral("03600029145"), unitsWide(340), 30)), 15,
                                kUpcBarModules),
              6);
    EXPECT_FALSE(Probe::upcA(QStringLiteral("03600029145"), unitsWide(94), 30));
}

TEST(LabelBarcodes, Code128AndQrKeepWholeModulesAndAQuietZone)
{
    const int modules = int(ZintEncoder::code128(u"SN-0042", 0)->size());
    const auto code = Probe::code128(QStringLiteral("SN-0042"), 150, 45);
    ASSERT_TRUE(code);
    EXPECT_EQ(ownSize(code), QSize(200, 60));
    // 200 pixels hold 211 units.
    const int moduleWidth = symbolModuleWidth(printed(code), 30, modules);
    EXPECT_EQ(moduleWidth, 2 * (211 / (modules + 20)));
    EXPECT_GE(runsAlongRow(printed(code), 30).first().length, 10 * moduleWidth);
    EXPECT_EQ(decoded(printed(code)), QStringLiteral("SN-0042"));
    EXPECT_EQ(decoded(printed(code, kFineDpi)), QStringLiteral("SN-0042"));
    EXPECT_FALSE(Probe::code128(QStringLiteral("Café"), 150, 45));
    EXPECT_FALSE(Probe::code128(QStringLiteral("SN"), 7200, 45));
    // Forty characters are more modules than 211 units.
    EXPECT_FALSE(Probe::code128(QString(40, u'x'), 150, 45));
    // Too many modules for a thermal unit each, a code fits the fine grid:
    // two 300-dpi dots a module, with its quiet zone where there is room.
    const QString sku = QStringLiteral("BRKT-ALU-30X30");
    const int skuModules = int(ZintEncoder::code128(sku, 0)->size());
    EXPECT_FALSE(Probe::code128(sku, 110, 30));
    const auto fine = Probe::code128(sku, 110, 30, SymbolSvg::Grid::Fine);
    ASSERT_TRUE(fine);
    EXPECT_EQ(ownSize(fine), QSize(146, 40));
    EXPECT_EQ(symbolModuleWidth(printed(fine, kFineDpi), 20, skuModules), 2);
    EXPECT_GE(runsAlongRow(printed(fine, kFineDpi), 20).first().length, 20);
    EXPECT_EQ(decoded(printed(fine, kFineDpi)), sku);
    EXPECT_FALSE(Probe::code128(sku, 80, 30, SymbolSvg::Grid::Fine));
    // 150 bytes take 45 modules a side: more than the 42 thermal units of 30 points, fewer than the 62 fine ones.
    const auto fineQr = LabelRenderService::generateQRCodeImage(QString(150, u'q'), 30, 30, SymbolSvg::Grid::Fine);
    ASSERT_TRUE(fineQr);
    EXPECT_FALSE(LabelRenderService::generateQRCodeImage(QString(150, u'q'), 30, 30));
    EXPECT_EQ(decoded(printed(fineQr, kFineDpi)), QString(150, u'q'));
    // The work-order tag asks the same encoder for two quiet modules a side.
    const auto tagModules = ZintEncoder::code128(u"WO-1A2B3C4D", 2);
    ASSERT_TRUE(tagModules);
    EXPECT_EQ(std::vector<bool>(tagModules->begin(), tagModules->begin() + 3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(std::vector<bool>(tagModules->end() - 3, tagModules->end()), (std::vector<bool>{true, false, false}));

    // A box wider than high holds the square symbol at its height, centred.
    const auto qr = LabelRenderService::generateQRCodeImage(QStringLiteral("SN-0042 Größe"), 120, 90);
    ASSERT_TRUE(qr);
    EXPECT_EQ(ownSize(qr), QSize(160, 120));
    EXPECT_EQ(decoded(printed(qr)), QStringLiteral("SN-0042 Größe"));
    EXPECT_EQ(decoded(printed(qr, kFineDpi)), QStringLiteral("SN-0042 Größe"));
    EXPECT_FALSE(LabelRenderService::generateQRCodeImage(QStringLiteral("SN"), 7200, 7200));
    EXPECT_FALSE(LabelRenderService::generateQRCodeImage(QStringLiteral("SN"), 90, 0.5));
    // 500 bytes take 69 modules a side, more than the 63 units of 45 points.
    EXPECT_FALSE(LabelRenderService::generateQRCodeImage(QString(500, u'q'), 45, 45));
}

TEST(LabelPages, EmptyBatchAndPageSizesFromTheFirstEntry)
{
    const QString empty = LabelRenderService::renderBatchHTML({}, {});
    EXPECT_EQ(empty,
              QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<style>\n    @page { size: 144.0pt 72.0pt; margin: 0; }\n"
                             "    body { margin: 0; padding: 0; font-family: -apple-system, 'Helvetica Neue', "
                             "sans-serif; }\n</style>\n</head>\n<body>\n\n</body>\n</html>"));

    const auto dualSize = labelSize("1", "0.5");
    QBLabelDesign unsized(QStringLiteral("No size"));
    unsized.setIsDualLabel(true);
    QBLabelDesign dual(QStringLiteral("Dual"));
    dual.setLabelTemplate(dualSize.get());
    dual.setIsDualLabel(true);
    dual.setElements({LabelElement{.type = LabelElementType::Line, .x = 0, .y = 0.5, .width = 1, .height = 0}});
    const QString html = LabelRenderService::renderBatchHTML({{&unsized, {}}, {&dual, {}}}, {});
    EXPECT_TRUE(html.contains(u"@page { size: 144.0pt 144.0pt; margin: 0; }"));
    const QString line = QStringLiteral("<div style=\"position: absolute; left: 0.0pt; top: 18.0pt; width: 72.0pt; "
                                        "height: 0.0pt; overflow: hidden; border-bottom: 1px solid #000;\"></div>");
    const QString half =
        u"<div style=\"width: 72.0pt; height: 36.0pt; position: relative; overflow: hidden;\">" + line + u"</div>";
    EXPECT_EQ(documentBody(html), u"<div style=\"page-break-before: always; width: 72.0pt; height: 72.0pt; "
                                  u"position: relative; overflow: hidden; contain: size;\">\n    "
                                      + half + u"\n    " + half + u"\n</div>");
}

// A page is its label's paper to the hundredth of a point, however many
// CSS pixels that is; the page's block is what of it the HTML-to-PDF
// conversion lays out, whole CSS pixels, and the label keeps its own size
// inside it.
TEST(LabelPages, APageIsItsPaperAndItsBlockWholeCssPixelsOfIt)
{
    const auto odd = labelSize("1.3", "0.9");
    QBLabelDesign design(QStringLiteral("Odd"));
    EXPECT_FALSE(LabelRenderService::pageSize(design));
    design.setLabelTemplate(odd.get());
    design.setElements({LabelElement{.type = LabelElementType::Rectangle, .x = 0.5, .y = 0.5, .width = 0.5,
                                     .height = 0.5}});
    EXPECT_EQ(LabelRenderService::pageSize(design), QSizeF(93.6, 64.8));
    const QString html = LabelRenderService::renderBatchHTML({{&design, {}}, {&design, {}}}, {});
    EXPECT_TRUE(html.contains(u"@page { size: 93.6pt 64.8pt; margin: 0; }"));
    EXPECT_EQ(html.count(u"<div style=\"page-break-before: always; width: 93.0pt; height: 64.5pt; position: "
                         u"relative; overflow: hidden; padding: 3pt; box-sizing: border-box; contain: size;\">"),
              2);
    EXPECT_TRUE(html.contains(u"left: 46.8pt; top: 32.4pt; width: 46.8pt; height: 32.4pt;"));

    const auto third = labelSize("0.3333333333333333", "1");
    design.setLabelTemplate(third.get());
    EXPECT_EQ(LabelRenderService::pageSize(design), QSizeF(24, 72));
    const auto dual = labelSize("1", "0.5");
    design.setLabelTemplate(dual.get());
    design.setIsDualLabel(true);
    EXPECT_EQ(LabelRenderService::pageSize(design), QSizeF(72, 72));
}

// A long batch in parts: the pages of the whole, in order and shared out
// evenly, each part a document with the batch's page rule; a short one, or
// one asked for in a single part, is the whole document itself.
TEST(LabelPages, ABatchInPartsHasTheWholeBatchsPagesInOrder)
{
    const auto first = labelSize("2", "1");
    const auto other = labelSize("3", "2");
    QBLabelDesign wide(QStringLiteral("Wide"));
    wide.setLabelTemplate(first.get());
    QBLabelDesign tall(QStringLiteral("Tall"));
    tall.setLabelTemplate(other.get());
    const QBLabelDesign unsized(QStringLiteral("No size"));
    wide.setElements({LabelElement{.type = LabelElementType::Text, .content = QStringLiteral("{{n}}")}});
    tall.setElements(wide.elements());
    QList<LabelRenderService::BatchEntry> batch;
    for (int i = 0; i < 160; ++i) {
        const QBLabelDesign* design = i % 40 == 39 ? &unsized : i % 2 ? &tall : &wide;
        batch.append({design, {{QStringLiteral("{{n}}"), QString::number(i)}}});
    }
    const QString whole = LabelRenderService::renderBatchHTML(batch, {});
    const QString head = whole.left(whole.indexOf(u"<body>\n") + 7);

    const QStringList parts = LabelRenderService::renderBatchHTMLParts(batch, {}, 8);
    // 156 pages, at least 50 a part.
    ASSERT_EQ(parts.size(), 3);
    QStringList bodies;
    for (const QString& part : parts) {
        EXPECT_TRUE(part.startsWith(head));
        EXPECT_TRUE(part.endsWith(u"\n</body>\n</html>"));
        EXPECT_EQ(part.count(u"page-break-before"), 52);
        bodies.append(documentBody(part));
    }
    EXPECT_EQ(bodies.join(u'\n'), documentBody(whole));

    EXPECT_EQ(LabelRenderService::renderBatchHTMLParts(batch, {}, 1), QStringList{whole});
    EXPECT_EQ(LabelRenderService::renderBatchHTMLParts(batch.mid(0, 99), {}, 8).size(), 1);
    EXPECT_EQ(LabelRenderService::renderBatchHTMLParts({}, {}, 8),
              QStringList{LabelRenderService::renderBatchHTML({}, {})});
}

TEST(LabelPages, ElementGeometryTextEscapingAndPlaceholders)
{
    const auto size = labelSize("2.125", "1");
    const LabelElement text{.type = LabelElementType::Text, .x = 0.04, .y = 0.04, .width = 0.55, .height = 0.28,
                            .content = QStringLiteral("{{item_name}} & {{missing}} 'x'"),
                            .alignment = QStringLiteral("right"), .rotation = 90};
    const QString html = renderOne(size.get(), {text, LabelElement{.type = LabelElementType::Rectangle}},
                                   {{QStringLiteral("{{item_name}}"), QStringLiteral("Widget <B>")}});
    EXPECT_EQ(documentBody(html),
              QStringLiteral("<div style=\"page-break-before: always; width: 153.0pt; height: 72.0pt; position: "
                             "relative; overflow: hidden; padding: 3pt; box-sizing: border-box; contain: size;\">\n    "
                             "<div style=\"position: absolute; left: 6.12pt; top: 2.88pt; width: 84.15pt; height: "
                             "20.160000000000004pt; overflow: hidden; font-size: 12.0pt; font-weight: normal; "
                             "text-align: left; font-family: -apple-system, sans-serif;\">\n    "
                             "Widget &lt;B&gt; &amp; {{missing}} 'x'\n</div>"
                             "<div style=\"position: absolute; left: 0.0pt; top: 0.0pt; width: 0.0pt; height: "
                             "0.0pt; overflow: hidden; border: 1px solid #000;\"></div>\n</div>"));

    const LabelElement bold{.type = LabelElementType::Text, .content = QStringLiteral("a\"b"), .fontSize = 9.5,
                            .fontWeight = QStringLiteral("bold"), .alignment = QStringLiteral("trailing")};
    EXPECT_TRUE(renderOne(size.get(), {bold}).contains(
        u"font-size: 9.5pt; font-weight: bold; text-align: right; font-family: -apple-system, sans-serif;\">\n    "
        u"a&quot;b\n</div>"));
}

TEST(LabelPages, SubstitutionTakesTheLongestKeyInOnePass)
{
    const auto size = labelSize("2", "1");
    const LabelElement text{.type = LabelElementType::Text,
                            .content = QStringLiteral("{{serial_number}}/serial_number/{{a}}")};
    const Fields fields{{QStringLiteral("serial_number"), QStringLiteral("S")},
                        {QStringLiteral("{{serial_number}}"), QStringLiteral("{{a}}")},
                        {QStringLiteral("{{a}}"), QStringLiteral("A")},
                        {QString(), QStringLiteral("never")}};
    EXPECT_TRUE(renderOne(size.get(), {text}, fields).contains(u"\n    {{a}}/S/A\n</div>"));
}

TEST(LabelPages, CodesImagesAndTheirFallbacks)
{
    const auto size = labelSize("2", "1");
    const auto barcode = [](double w, double h, const char* value, std::optional<BarcodeFormat> format = {}) {
        return LabelElement{.type = LabelElementType::Barcode, .width = w / 144, .height = h / 72,
                            .content = QString::fromUtf8(value), .barcodeFormat = format};
    };
    // Pictures take their box's whole CSS pixels and are never scaled up to it.
    EXPECT_EQ(requestedSize(renderOne(size.get(), {barcode(120, 30, "SN-0042")})), QSize(160, 40));
    EXPECT_EQ(requestedSize(renderOne(size.get(), {barcode(140, 40, "SN-0042")})), QSize(186, 53));
    const QString code = renderOne(size.get(), {barcode(120, 30, "SN-0042")});
    EXPECT_TRUE(code.contains(u"overflow: hidden; text-align: center; display: flex; align-items: center; "
                              u"justify-content: center;\">\n    <svg "));
    EXPECT_TRUE(code.contains(u"</svg>\n</div>"));

    EXPECT_TRUE(renderOne(size.get(), {barcode(50, 20, "ABC", BarcodeFormat::UpcA)})
                    .contains(u"overflow: hidden; text-align: center; font-family: monospace; font-size: "
                              u"14.0pt; line-height: 1.4; word-break: break-all;\">\n    ABC\n</div>"));
    LabelElement large = barcode(50, 30, "Café");
    large.fontSize = 18;
    EXPECT_TRUE(renderOne(size.get(), {large}).contains(u"font-size: 18.0pt; line-height: 1.4; word-break: break-all;\">\n    Café\n</div>"));
    // A value too long for its box is shown whole: smaller, on the lines
    // that give it the most room (here three lines of 14 characters).
    EXPECT_TRUE(renderOne(size.get(), {barcode(50, 20, "SKU-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")})
                    .contains(u"font-size: 4.76pt; line-height: 1.4; word-break: break-all;\">\n    "
                              u"SKU-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\n</div>"));
    // A wide character takes two cells, and a line may end a cell short
    // of one: fourteen cells on two lines of eight.
    EXPECT_TRUE(renderOne(size.get(), {barcode(50, 20, "日本語のコード")}).contains(u"font-size: 7.14pt;"));

    const LabelElement qr{.type = LabelElementType::QrCode, .width = 40.0 / 144, .height = 30.0 / 72,
                          .content = QStringLiteral("{{s}}")};
    EXPECT_EQ(requestedSize(renderOne(size.get(), {qr}, {{QStringLiteral("{{s}}"), QStringLiteral("SN-1")}})),
              QSize(53, 40));
    EXPECT_TRUE(renderOne(size.get(), {qr}, {{QStringLiteral("{{s}}"), QString()}})
                    .contains(u"font-family: monospace; font-size: 8.0pt; line-height: 1.4; word-break: break-all; "
                              u"color: #999; border: 1px solid #ccc; box-sizing: border-box;\">\n    QR: \n</div>"));

    // A token no field filled never leaves the shop as a symbol.
    const LabelElement unresolvedBarcode = barcode(120, 40, "SN-{{serial_number}}");
    const QString asText = renderOne(size.get(), {unresolvedBarcode, qr});
    EXPECT_FALSE(pictureIn(asText));
    EXPECT_TRUE(asText.contains(u"font-family: monospace; font-size: 14.0pt; line-height: 1.4; word-break: break-all;\">\n    "
                                u"SN-{{serial_number}}\n</div>"));
    EXPECT_TRUE(asText.contains(u"border-box;\">\n    QR: {{s}}\n</div>"));
    EXPECT_TRUE(pictureIn(renderOne(size.get(), {barcode(120, 40, "{{ok")})));

    const LabelElement picture{.type = LabelElementType::Image, .imageId = QStringLiteral("logo")};
    const QByteArray bytes("picture bytes");
    EXPECT_TRUE(renderOne(size.get(), {picture}, {}, {{QStringLiteral("logo"), bytes}})
                    .contains(u"\">\n    <img src=\"data:image/png;base64," + QString::fromLatin1(bytes.toBase64())
                              + u"\" style=\"display: block; width: 100%; height: 100%; object-fit: contain;\" />\n</div>"));
    EXPECT_TRUE(renderOne(size.get(), {picture}, {}, {{QStringLiteral("other"), bytes}})
                    .contains(u"font-size: 8pt;\">\n    [Image]\n</div>"));
}

// Where barcodes and QR codes sit on the shop's labels: an element's share
// of a label size kept in inches.
struct ElementOnLabel {
    std::string where;
    Decimal labelWidth;
    Decimal labelHeight;
    double width;
    double height;
};

ElementOnLabel place(std::string where, const char* labelWidth, const char* labelHeight, double width,
                     double height)
{
    return {std::move(where), *Decimal::fromString(QString::fromLatin1(labelWidth)),
            *Decimal::fromString(QString::fromLatin1(labelHeight)), width, height};
}

// One element of the given type, size and value on its label, as the page
// prints it.
QString renderedElement(const ElementOnLabel& where, LabelElementType type, const QString& value,
                        std::optional<BarcodeFormat> format = std::nullopt)
{
    QBLabelTemplate size(QStringLiteral("Size"), where.labelWidth, where.labelHeight, false);
    return renderOne(&size, {LabelElement{.type = type, .width = where.width, .height = where.height,
                                          .content = value, .barcodeFormat = format}});
}

// How that element prints: a symbol on one grid or the other, or its text.
LabelRenderService::SymbolPrint printOf(const ElementOnLabel& where, LabelElementType type, const QString& value,
                                        std::optional<BarcodeFormat> format = std::nullopt)
{
    const QSizeF label((where.labelWidth * Decimal(72)).toDouble(), (where.labelHeight * Decimal(72)).toDouble());
    return LabelRenderService::symbolPrint(LabelElement{.type = type, .width = where.width, .height = where.height,
                                                        .content = value, .barcodeFormat = format},
                                           label, {});
}

// The printer a symbol is checked on: 203 dpi, or 300 for one of the fine
// grid, whose modules are two of its dots.
struct CheckedOn {
    double dpi;
    SymbolSvg::Grid grid;
};

CheckedOn checkedOn(LabelRenderService::SymbolPrint print)
{
    return print == LabelRenderService::SymbolPrint::FineSymbol ? CheckedOn{kFineDpi, SymbolSvg::Grid::Fine}
                                                                : CheckedOn{kThermalDpi, SymbolSvg::Grid::Thermal};
}

// The element's box in points.
QSizeF boxOf(const ElementOnLabel& where)
{
    return {where.width * (where.labelWidth * Decimal(72)).toDouble(),
            where.height * (where.labelHeight * Decimal(72)).toDouble()};
}

// The elements of `type` in the label library's designs of a concept, on
// each size the concept is laid out for.
QList<ElementOnLabel> libraryElements(const QString& conceptName, LabelElementType type)
{
    QList<ElementOnLabel> found;
    for (const LabelLibraryDesigns::Concept& design : LabelLibraryDesigns::concepts()) {
        if (design.name != conceptName)
            continue;
        for (const QString& model : design.models) {
            const TargetSize size = *targetSize(model);
            const std::optional<QList<LabelElement>> elements = design.layoutFunc(model);
            for (const LabelElement& element : *elements) {
                if (element.type == type)
                    found.append({QString(conceptName + u", " + model).toStdString(), size.widthInches, size.heightInches,
                                  element.width, element.height});
            }
        }
    }
    return found;
}

// The serial numbers of the five production labels, were they printed as
// barcodes, a full-width barcode on the 4 x 6 in shipping label, and the
// barcodes of the label library's serial and price tags.
QList<ElementOnLabel> barcodeElements()
{
    QList<ElementOnLabel> places{
        place("Pedal Sign-Off serial, 30334", "2.25", "1.25", 0.9, 0.25),
        place("Quality Control serial, 30334", "2.25", "1.25", 0.9, 0.2),
        place("Box Label serial, 30258", "2.125", "2.125", 0.9, 0.2),
        place("Box Logo name, 30256", "4", "2.3125", 0.8, 0.25),
        place("Serial Number (Dual), 30333", "1", "0.5", 0.9, 0.8),
        place("4x6 Shipping, full width", "6", "4", 0.9, 0.2),
    };
    places += libraryElements(QStringLiteral("Serial Tag"), LabelElementType::Barcode);
    places += libraryElements(QStringLiteral("Price Tag"), LabelElementType::Barcode);
    return places;
}

TEST(LabelBarcodesOnLabels, EveryCode128DrawnDecodesAndOneThatCannotFitPrintsItsText)
{
    const QStringList values{
        QStringLiteral("7"),
        QStringLiteral("A1"),
        QStringLiteral("sku-42"),
        QStringLiteral("SN-0042"),
        QStringLiteral("abc.def/123"),
        QStringLiteral("WID-PRO-000123"),
        QStringLiteral("SN-2025-000042-X"),
        QStringLiteral("BRKT-ALU-30X30-BLK"),
        QStringLiteral("kit:widget+spare#20"),
        QStringLiteral("serial_0001-rev.b (lot 7)"),
        QStringLiteral("A!B\"C#D$E%F&G'H(I)J*K+L,M<N>O/P"),
        QStringLiteral("SKU-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    };
    int drawn = 0;
    int fine = 0;
    int asText = 0;
    const QList<ElementOnLabel> places = barcodeElements();
    ASSERT_EQ(places.size(), 6 + 2 + 5);
    for (const ElementOnLabel& where : places) {
        for (const QString& value : values) {
            SCOPED_TRACE(where.where + ": " + value.toStdString());
            const QString html = renderedElement(where, LabelElementType::Barcode, value);
            const int modules = int(ZintEncoder::code128(value, 0)->size());
            const std::optional<QByteArray> svg = pictureIn(html);
            const LabelRenderService::SymbolPrint print = printOf(where, LabelElementType::Barcode, value);
            EXPECT_EQ(svg.has_value(), print != LabelRenderService::SymbolPrint::Text);
            if (!svg) {
                ++asText;
                EXPECT_TRUE(html.contains(u"font-family: monospace;")) << html.toStdString();
                EXPECT_TRUE(html.contains(u"word-break: break-all;\">\n    " + escapedForPage(value) + u"\n</div>"));
                EXPECT_GT(SymbolSvg::canvasFor(boxOf(where), SymbolSvg::Grid::Fine)->widthUnits, 0);
                EXPECT_LT(SymbolSvg::canvasFor(boxOf(where), SymbolSvg::Grid::Fine)->widthUnits, modules);
                continue;
            }
            ++drawn;
            const CheckedOn on = checkedOn(print);
            fine += on.grid == SymbolSvg::Grid::Fine;
            const QImage picture = printed(svg, on.dpi);
            const int units = SymbolSvg::canvasFor(boxOf(where), on.grid)->widthUnits;
            const int moduleWidth = symbolModuleWidth(picture, picture.height() / 2, modules);
            if (on.grid == SymbolSvg::Grid::Fine) {
                // Only what the thermal grid cannot hold takes the fine one, at its one unit.
                EXPECT_LT(SymbolSvg::canvasFor(boxOf(where))->widthUnits, modules);
                EXPECT_EQ(moduleWidth, 2);
            } else if (units >= modules + 20) {
                // The widest whole modules that fit, with ten light ones a side where there is room.
                EXPECT_GE(runsAlongRow(picture, 0).first().length, 10 * moduleWidth);
                EXPECT_GT((moduleWidth / 2 + 1) * (modules + 20), units);
            }
            EXPECT_EQ(decoded(picture), value);
            if (on.grid == SymbolSvg::Grid::Thermal) {
                EXPECT_EQ(decoded(printed(svg, kFineDpi)), value);
            }
        }
    }
    EXPECT_GT(drawn, 70);
    EXPECT_GT(fine, 0);
    EXPECT_GT(asText, 0);
    // A 14-character serial on a standard production label.
    EXPECT_TRUE(pictureIn(renderedElement(places.first(), LabelElementType::Barcode, values.at(5))));
}

TEST(LabelBarcodesOnLabels, EveryQrCodeDrawnDecodesAndOneThatCannotFitPrintsItsText)
{
    // From the smallest box a design has, 24 x 27 pt, to a 200 pt square on
    // a 6 x 4 in label, and the QR codes of the library's price tags.
    QList<ElementOnLabel> places{place("24 x 27 pt", "6", "4", 24.0 / 432, 27.0 / 288),
                                 place("40 x 30 pt", "6", "4", 40.0 / 432, 30.0 / 288),
                                 place("200 pt square", "6", "4", 200.0 / 432, 200.0 / 288)};
    places += libraryElements(QStringLiteral("Price Tag"), LabelElementType::QrCode);
    ASSERT_EQ(places.size(), 3 + 2);
    QString list;
    for (int unit = 1; list.size() < 500; ++unit)
        list += QStringLiteral("SN-%1 ").arg(unit, 5, 10, QChar(u'0'));
    const QStringList values{
        QStringLiteral("https://example.com/u/SN-0042"),
        QStringLiteral("https://shop.example/items?id=42&ref=label#top"),
        QStringLiteral("Größe 42 — 日本語 ✓"),
        list.left(500),
    };
    int drawn = 0;
    int fine = 0;
    int asText = 0;
    for (const ElementOnLabel& where : places) {
        for (const QString& value : values) {
            SCOPED_TRACE(where.where + ": " + value.left(40).toStdString());
            const QString html = renderedElement(where, LabelElementType::QrCode, value);
            const std::optional<QByteArray> svg = pictureIn(html);
            if (!svg) {
                ++asText;
                EXPECT_TRUE(html.contains(u"box-sizing: border-box;\">\n    QR: " + escapedForPage(value) + u"\n</div>"));
                continue;
            }
            ++drawn;
            const CheckedOn on = checkedOn(printOf(where, LabelElementType::QrCode, value));
            fine += on.grid == SymbolSvg::Grid::Fine;
            const QImage picture = printed(svg, on.dpi);
            // A square of whole modules, each an even number of dots, centred in the box.
            const int modules = ZintEncoder::qrCode(value.toUtf8())->width;
            const QRect symbol = darkBounds(picture);
            EXPECT_EQ(symbol.width(), symbol.height());
            EXPECT_EQ(symbol.width() % (2 * modules), 0) << symbol.width() << " dots for " << modules << " modules";
            if (on.grid == SymbolSvg::Grid::Fine) {
                EXPECT_EQ(symbol.width(), 2 * modules);
            }
            EXPECT_LE(std::abs(symbol.left() - (picture.width() - 1 - symbol.right())), 8);
            EXPECT_LE(std::abs(symbol.top() - (picture.height() - 1 - symbol.bottom())), 8);
            if (symbol.width() % modules == 0)
                expectWholeModuleSquares(picture, symbol, symbol.width() / modules);
            EXPECT_EQ(decoded(picture), value);
            if (on.grid == SymbolSvg::Grid::Thermal) {
                EXPECT_EQ(decoded(printed(svg, kFineDpi)), value);
            }
        }
    }
    EXPECT_GT(drawn, 10);
    EXPECT_GT(fine, 0);
    EXPECT_GT(asText, 0);
}

TEST(LabelBarcodesOnLabels, UpcAndEanWithRightCheckDigitsDecodeAndAWrongOnePrintsItsDigits)
{
    struct Case {
        const char* value;
        BarcodeFormat format;
        const char* read;
    };
    const Case cases[] = {
        {"036000291452", BarcodeFormat::UpcA, "0036000291452"},
        {"03600029145", BarcodeFormat::UpcA, "0036000291452"},
        {"4006381333931", BarcodeFormat::Ean13, "4006381333931"},
        {"400638133393", BarcodeFormat::Ean13, "4006381333931"},
        {"036000291457", BarcodeFormat::UpcA, nullptr},
        {"4006381333932", BarcodeFormat::Ean13, nullptr},
    };
    for (const ElementOnLabel& where : barcodeElements()) {
        for (const Case& item : cases) {
            SCOPED_TRACE(where.where + ": " + item.value);
            const QString value = QString::fromLatin1(item.value);
            const QString html = renderedElement(where, LabelElementType::Barcode, value, item.format);
            const std::optional<QByteArray> svg = pictureIn(html);
            if (!item.read) {
                EXPECT_FALSE(svg);
                EXPECT_TRUE(html.contains(u"font-family: monospace;"));
                EXPECT_TRUE(html.contains(u"break-all;\">\n    " + value + u"\n</div>"));
                continue;
            }
            if (!svg) {
                // Only a box narrower than the 95 modules at a fine unit each prints the digits.
                EXPECT_LT(SymbolSvg::canvasFor(boxOf(where), SymbolSvg::Grid::Fine)->widthUnits, kUpcBarModules);
                continue;
            }
            const CheckedOn on = checkedOn(printOf(where, LabelElementType::Barcode, value, item.format));
            const QImage picture = printed(svg, on.dpi);
            EXPECT_GT(symbolModuleWidth(picture, picture.height() / 2, kUpcBarModules), 0);
            EXPECT_EQ(decoded(picture), QString::fromLatin1(item.read));
            if (on.grid == SymbolSvg::Grid::Thermal) {
                EXPECT_EQ(decoded(printed(svg, kFineDpi)), QString::fromLatin1(item.read));
            }
        }
    }
}
