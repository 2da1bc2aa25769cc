/*
 * Tests label rendering from the field values through the barcode images to the finished HTML
 * page. Records are turned into a map of placeholder tokens, the map is substituted into a
 * design's elements, and codes are embedded as base64 PNGs. The barcode tests reach the generators
 * through the probe and check the pixels, or have the zbarimg program read the picture back. The
 * page tests compare exact HTML, so a change in number formatting or whitespace fails them.
 */
#include "Models/QBBusinessSettings.h"
#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/FixedClock.h"
#include "Platform/ZintEncoder.h"
#include "Services/LabelRenderService.h"

#include "DefaultLocale.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// Reaches the renderer's private generators, which only the page uses.
struct LabelRenderServiceProbe {
    static auto code128(const QString& text, double w, double h)
    {
        return LabelRenderService::generateCode128Image(text, w, h);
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

// Noon in UTC falls on the same calendar day in zones less than twelve hours away, so the expected
// dates do not shift with the machine's zone.
const QDateTime kToday(QDate(2025, 3, 4), QTime(12, 0), Qt::UTC);

// A generator that refused gives a null image, so the size checks fail cleanly where reading the
// empty optional would not.
QImage image(const std::optional<QByteArray>& png)
{
    return png ? QImage::fromData(*png, "PNG") : QImage();
}

// The dark runs of the image's middle row, as (start, length) pairs.
QList<std::pair<int, int>> darkRuns(const QImage& picture)
{
    QList<std::pair<int, int>> runs;
    const int y = picture.height() / 2;
    for (int x = 0; x < picture.width(); ++x) {
        if (qGray(picture.pixel(x, y)) >= 128)
            continue;
        // A dark pixel directly after the last run lengthens it; otherwise it opens a new one.
        // Dark pixels at 18, 19 and 22 give (18, 2) and (22, 1).
        if (!runs.isEmpty() && runs.last().first + runs.last().second == x)
            ++runs.last().second;
        else
            runs.append({x, 1});
    }
    return runs;
}

// What zbarimg reads from the picture, set on a white margin as it would
// sit on a label.
// QR bytes are read as they are (-Sbinary): zbar would otherwise guess a
// character set for bytes outside ASCII.
QString decoded(const QImage& picture, int margin)
{
    QTemporaryDir dir;
    QImage padded(picture.width() + 2 * margin, picture.height() + 2 * margin, QImage::Format_RGB32);
    padded.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is saved.
    QPainter(&padded).drawImage(margin, margin, picture);
    const QString path = dir.filePath(QStringLiteral("code.png"));
    padded.save(path);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sqrcode.binary"), path});
    // If zbarimg cannot be started the output stays empty, and the comparison in the test fails.
    // The trimming below removes the line break after the decoded text.
    zbar.waitForFinished();
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// Returns what stands between the body tags, without the line break next to either tag.
QString documentBody(const QString& html)
{
    // The 7 is the length of "<body>" and its line break.
    const qsizetype start = html.indexOf(u"<body>\n") + 7;
    return html.mid(start, html.lastIndexOf(u"\n</body>") - start);
}

// Width and height are in inches, and the page shows them times 72 as points. They are passed as
// text so that a size such as 2.125 reaches Decimal exactly.
std::unique_ptr<QBLabelTemplate> labelSize(const char* width, const char* height)
{
    return std::make_unique<QBLabelTemplate>(QStringLiteral("Size"), *Decimal::fromString(QString::fromLatin1(width)),
                                             *Decimal::fromString(QString::fromLatin1(height)), false);
}

// Renders a batch of one design. The size stays with the caller and has to live until this
// returns.
QString renderOne(QBLabelTemplate* size, const QList<LabelElement>& elements, const Fields& fields = {},
                  const LabelRenderService::Images& images = {})
{
    QBLabelDesign design(QStringLiteral("Design"));
    design.setLabelTemplate(size);
    design.setElements(elements);
    return LabelRenderService::renderBatchHTML({{&design, fields}}, images);
}

// The pixel size a barcode or QR block asked for: its PNG's size.
QSize requestedSize(const QString& html)
{
    // Finds the first embedded image only; a page without one gives an invalid size, which no
    // expected size equals.
    static const QRegularExpression data(QStringLiteral("base64,([A-Za-z0-9+/=]+)"));
    const auto match = data.match(html);
    if (!match.hasMatch())
        return {};
    return QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG").size();
}

} // namespace

TEST(LabelFieldResolution, RecordsGiveTheirTokensInTheLocalesFormats)
{
    const DefaultLocale locale(QStringLiteral("en_US"));
    const FixedClock clock(kToday);

    // Without records today's date is the only token, taken from the fixed clock.
    const Fields alone = LabelRenderService::resolveFields(nullptr, nullptr, nullptr);
    EXPECT_EQ(alone, (Fields{{QStringLiteral("{{date_today}}"), QStringLiteral("Mar 4, 2025")}}));

    // The numbers are quantity -3, unit cost 2.5, reorder point 1250 and reorder quantity 0.
    QBInventoryItem item(QStringLiteral("Widget"), QStringLiteral("WID-1"), -3, *Decimal::fromString(u"2.5"),
                         1250, 0);
    item.setSalePrice(*Decimal::fromString(u"1234.5"));
    QBBusinessSettings business;
    QBSerializedUnit unit(QStringLiteral("SN-0042"), &item);
    unit.setManufacturedDate(QDateTime(QDate(2024, 12, 31), QTime(12, 0), Qt::UTC));
    const Fields fields = LabelRenderService::resolveFields(&unit, &item, &business);
    // Money follows the locale with a symbol and grouping, while the quantities stay plain, so the
    // reorder point is 1250 and not 1,250. The item has no barcode of its own, so its SKU stands
    // in for it, and a missing location or category gives an empty text.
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
    // A barcode set to empty text is kept as empty; the SKU replaces only one that was not set.
    item.setBarcode(QString());
    item.setLocation(QStringLiteral("Shelf B"));
    QBSerializedUnit unit(QStringLiteral("SN-1"), &item);

    // Values entered by hand are laid over the records' values, so HAND-1 replaces SN-1. Their
    // keys are taken as given, with or without braces.
    const Fields fields = LabelRenderService::resolveFields(
        &unit, &item, nullptr,
        Fields{{QStringLiteral("{{serial_number}}"), QStringLiteral("HAND-1")},
               {QStringLiteral("{{wo_title}}"), QStringLiteral("Repair")},
               {QStringLiteral("serial_number"), QStringLiteral("plain")}});
    // The default "absent" tells a missing key from one that holds an empty text.
    EXPECT_EQ(fields.value(QStringLiteral("{{barcode}}"), QStringLiteral("absent")), QString());
    EXPECT_EQ(fields.value(QStringLiteral("{{category}}")), QStringLiteral("Parts"));
    EXPECT_EQ(fields.value(QStringLiteral("{{location}}")), QStringLiteral("Shelf B"));
    // These tokens are left out altogether, so a placeholder for one would stay visible on the
    // label, whereas an empty value would erase it.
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
    // The digits in odd places add up to 14 and count three times, the others to 16: 42 + 16 = 58,
    // and 2 more make 60.
    EXPECT_EQ(Probe::upcCheck({0, 3, 6, 0, 0, 0, 2, 9, 1, 4, 5}), 2);
    // Here the even places count three times: 20 + 3 x 23 = 89, and 1 more makes 90.
    EXPECT_EQ(Probe::eanCheck({4, 0, 0, 6, 3, 8, 1, 3, 3, 3, 9, 3}), 1);
    // A sum of 0 needs nothing added, so the result has to be 0 and not 10.
    EXPECT_EQ(Probe::upcCheck({}), 0);
    EXPECT_EQ(Probe::eanCheck({}), 0);
}

TEST(LabelBarcodes, UpcAModulesAndDigitsAsEntered)
{
    // 226 pixels are two for each of 113 modules: 95 of the code itself and nine quiet ones on
    // either side.
    const QImage upc = image(Probe::upcA(QStringLiteral("03600029145"), 226, 40));
    ASSERT_EQ(upc.size(), QSize(226, 40));
    // 113 modules of exactly 2 px: every dark run starts and ends on a module edge.
    for (const auto& [start, length] : darkRuns(upc)) {
        EXPECT_EQ(start % 2, 0);
        EXPECT_EQ(length % 2, 0);
    }
    EXPECT_EQ(darkRuns(upc).first().first, (9) * 2); // after the nine quiet modules

    // The check digit entered or computed gives one image; another entered digit is drawn as it is.
    EXPECT_EQ(Probe::upcA(QStringLiteral("036000291452"), 226, 40), Probe::upcA(QStringLiteral("03600029145"), 226, 40));
    // Characters that are not digits are skipped, so a number may be typed with its label and
    // dashes.
    EXPECT_EQ(Probe::upcA(QStringLiteral("UPC 0-36000-29145-2"), 226, 40),
              Probe::upcA(QStringLiteral("036000291452"), 226, 40));
    EXPECT_NE(Probe::upcA(QStringLiteral("036000291457"), 226, 40), Probe::upcA(QStringLiteral("036000291452"), 226, 40));
    // Arabic-Indic digits count by their values; a numeral worth ten has no bars.
    EXPECT_EQ(Probe::upcA(QStringLiteral("٠٣٦٠٠٠٢٩١٤٥"), 226, 40), Probe::upcA(QStringLiteral("03600029145"), 226, 40));
    EXPECT_FALSE(Probe::upcA(QStringLiteral("0360002914十"), 226, 40));
    // Five and thirteen digits are refused; the lengths drawn above are eleven and twelve.
    EXPECT_FALSE(Probe::upcA(QStringLiteral("12345"), 226, 40));
    EXPECT_FALSE(Probe::upcA(QStringLiteral("1234567890123"), 226, 40));

    // Only the end is compared because a UPC-A code is also an EAN-13 code starting with 0, and a
    // reader may report that extra digit.
    EXPECT_TRUE(decoded(upc, 20).endsWith(u"036000291452")) << decoded(upc, 20).toStdString();
}

TEST(LabelBarcodes, Ean13ParityFromTheFirstDigit)
{
    // Twelve digits are given and the thirteenth is computed. The first digit has no bars of its
    // own: it is carried by the choice of code for the six left digits, so reading back the 4
    // proves that choice right.
    const QImage ean = image(Probe::ean13(QStringLiteral("400638133393"), 226, 60));
    ASSERT_FALSE(ean.isNull());
    EXPECT_EQ(decoded(ean, 20), QStringLiteral("4006381333931"));
    // A first digit of 0 writes every left digit in L code, as UPC-A does.
    EXPECT_EQ(Probe::ean13(QStringLiteral("0036000291452"), 226, 60), Probe::upcA(QStringLiteral("036000291452"), 226, 60));
}

TEST(LabelBarcodes, BarRendererSizesAndOverlappingBars)
{
    const std::vector<bool> row{true, false, true, true, false};
    // Sizes are cut down to whole pixels, so 0.9 leaves no width at all, while 10000.7 below
    // becomes 10000 and is still allowed.
    EXPECT_FALSE(Probe::bars(row, 0.9, 10));
    EXPECT_FALSE(Probe::bars(row, 10001, 10));
    // NaN fails every comparison, so a range check that only looked for values too small or too
    // large would let it through.
    EXPECT_FALSE(Probe::bars(row, std::numeric_limits<double>::quiet_NaN(), 10));
    EXPECT_EQ(image(Probe::bars(row, 10000.7, 2)).width(), 10000);
    // A row without modules still gives a picture, just one without bars.
    EXPECT_TRUE(image(Probe::bars({}, 5, 5)).allGray());

    // At 200 px the 113 modules are 1.77 px apart and every bar is 2 px wide.
    const QImage upc = image(Probe::upcA(QStringLiteral("03600029145"), 200, 30));
    for (const auto& [start, length] : darkRuns(upc))
        EXPECT_GE(length, 2) << start;
}

TEST(LabelBarcodes, Code128AndQrDecodeAndRefuseWhatTheyCannotDraw)
{
    // Drawn edge to edge, so the reader needs the 30 pixel margin that decoded() adds around it.
    const QImage code = image(Probe::code128(QStringLiteral("SN-0042"), 200, 60));
    ASSERT_EQ(code.size(), QSize(200, 60));
    EXPECT_EQ(darkRuns(code).first().first, 0); // no quiet zone of its own
    EXPECT_EQ(decoded(code, 30), QStringLiteral("SN-0042"));
    // The accented letter cannot be drawn, and the generator returns nothing instead of a code
    // with other text.
    EXPECT_FALSE(Probe::code128(QStringLiteral("Café"), 200, 60));
    EXPECT_FALSE(Probe::code128(QStringLiteral("SN"), 20000, 60));
    // The work-order tag asks the same encoder for two quiet modules a side.
    const auto tagModules = ZintEncoder::code128(u"WO-1A2B3C4D", 2);
    ASSERT_TRUE(tagModules);
    // Two light modules come before the first bar and, in the next check, two follow the last one.
    EXPECT_EQ(std::vector<bool>(tagModules->begin(), tagModules->begin() + 3), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(std::vector<bool>(tagModules->end() - 3, tagModules->end()), (std::vector<bool>{true, false, false}));

    const QImage qr = image(LabelRenderService::generateQRCodeImage(QStringLiteral("SN-0042 Größe"), 120));
    ASSERT_EQ(qr.size(), QSize(120, 120));
    // The text goes in and comes back as UTF-8, so letters outside ASCII survive.
    EXPECT_EQ(decoded(qr, 20), QStringLiteral("SN-0042 Größe"));
    // The size has the same kind of limits as the bars: 20000 is too large, and 0.5 leaves no
    // whole pixel.
    EXPECT_FALSE(LabelRenderService::generateQRCodeImage(QStringLiteral("SN"), 20000));
    EXPECT_FALSE(LabelRenderService::generateQRCodeImage(QStringLiteral("SN"), 0.5));
}

TEST(LabelPages, EmptyBatchAndPageSizesFromTheFirstEntry)
{
    // A batch without entries still yields a complete document, with a page of 2 by 1 inches, 144
    // by 72 points.
    const QString empty = LabelRenderService::renderBatchHTML({}, {});
    EXPECT_EQ(empty,
              QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<style>\n    @page { size: 144.0pt 72.0pt; margin: 0; }\n"
                             "    body { margin: 0; padding: 0; font-family: -apple-system, 'Helvetica Neue', "
                             "sans-serif; }\n</style>\n</head>\n<body>\n\n</body>\n</html>"));

    // 1 by 0.5 inch is 72 by 36 points, and a dual label stacks two of these into 72 by 72.
    const auto dualSize = labelSize("1", "0.5");
    QBLabelDesign unsized(QStringLiteral("No size"));
    unsized.setIsDualLabel(true);
    QBLabelDesign dual(QStringLiteral("Dual"));
    dual.setLabelTemplate(dualSize.get());
    dual.setIsDualLabel(true);
    dual.setElements({LabelElement{.type = LabelElementType::Line, .x = 0, .y = 0.5, .width = 1, .height = 0}});
    // The design without a size comes first on purpose: it sets the page size, yet it adds nothing
    // to the body.
    const QString html = LabelRenderService::renderBatchHTML({{&unsized, {}}, {&dual, {}}}, {});
    // The fallback of 144 by 72 points is doubled in height because the first design is a dual
    // label.
    EXPECT_TRUE(html.contains(u"@page { size: 144.0pt 144.0pt; margin: 0; }"));
    const QString line = QStringLiteral("<div style=\"position: absolute; left: 0.0pt; top: 18.0pt; width: 72.0pt; "
                                        "height: 0.0pt; overflow: hidden; border-bottom: 1px solid #000;\"></div>");
    const QString half =
        u"<div style=\"width: 72.0pt; height: 36.0pt; position: relative; overflow: hidden;\">" + line + u"</div>";
    // The elements are drawn once in either half. The line's y of 0.5 is measured against one
    // half, so it lies at 18 of 36 points.
    EXPECT_EQ(documentBody(html), u"<div style=\"page-break-before: always; width: 72.0pt; height: 72.0pt; "
                                  u"position: relative;\">\n    "
                                      + half + u"\n    " + half + u"\n</div>");
}

TEST(LabelPages, ElementGeometryTextEscapingAndPlaceholders)
{
    const auto size = labelSize("2.125", "1");
    // Positions and sizes are fractions of the label. On 153 by 72 points 0.04 gives 6.12 from the
    // left and 2.88 from the top, and 0.55 by 0.28 gives 84.15 by 20.16.
    const LabelElement text{.type = LabelElementType::Text, .x = 0.04, .y = 0.04, .width = 0.55, .height = 0.28,
                            .content = QStringLiteral("{{item_name}} & {{missing}} 'x'"),
                            .alignment = QStringLiteral("right"), .rotation = 90};
    const QString html = renderOne(size.get(), {text, LabelElement{.type = LabelElementType::Rectangle}},
                                   {{QStringLiteral("{{item_name}}"), QStringLiteral("Widget <B>")}});
    // The page writes numbers with all the digits of the double, hence 20.160000000000004. The
    // alignment "right" comes out as left and the rotation leaves no trace in the style. A
    // placeholder without a value stays as it is, and single quotes are not escaped.
    EXPECT_EQ(documentBody(html),
              QStringLiteral("<div style=\"page-break-before: always; width: 153.0pt; height: 72.0pt; position: "
                             "relative; overflow: hidden; padding: 3pt;\">\n    "
                             "<div style=\"position: absolute; left: 6.12pt; top: 2.88pt; width: 84.15pt; height: "
                             "20.160000000000004pt; overflow: hidden; font-size: 12.0pt; font-weight: normal; "
                             "text-align: left; font-family: -apple-system, sans-serif;\">\n    "
                             "Widget &lt;B&gt; &amp; {{missing}} 'x'\n</div>"
                             "<div style=\"position: absolute; left: 0.0pt; top: 0.0pt; width: 0.0pt; height: "
                             "0.0pt; overflow: hidden; border: 1px solid #000;\"></div>\n</div>"));

    // "trailing" is the alignment that becomes right, and a double quote in the text is escaped.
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
    // The bare key also occurs inside the braced one, so the longer key has to be tried first. The
    // value {{a}} put in by the first placeholder must not be replaced again, while the {{a}} of
    // the original text is. An empty key would match everywhere and has to be ignored.
    const Fields fields{{QStringLiteral("serial_number"), QStringLiteral("S")},
                        {QStringLiteral("{{serial_number}}"), QStringLiteral("{{a}}")},
                        {QStringLiteral("{{a}}"), QStringLiteral("A")},
                        {QString(), QStringLiteral("never")}};
    EXPECT_TRUE(renderOne(size.get(), {text}, fields).contains(u"\n    {{a}}/S/A\n</div>"));
}

TEST(LabelPages, CodesImagesAndTheirFallbacks)
{
    const auto size = labelSize("2", "1");
    // Takes the size in points and divides by the label's 144 by 72, since elements hold
    // fractions.
    const auto barcode = [](double w, double h, const char* value, std::optional<BarcodeFormat> format = {}) {
        return LabelElement{.type = LabelElementType::Barcode, .width = w / 144, .height = h / 72,
                            .content = QString::fromUtf8(value), .barcodeFormat = format};
    };
    // The picture is asked for at twice the element's size but at least 200 by 60 pixels: 50 by 20
    // would give 100 by 40 and is raised, while 150 by 40 gives 300 by 80.
    EXPECT_EQ(requestedSize(renderOne(size.get(), {barcode(50, 20, "SN-0042")})), QSize(200, 60));
    EXPECT_EQ(requestedSize(renderOne(size.get(), {barcode(150, 40, "SN-0042")})), QSize(300, 80));
    EXPECT_TRUE(renderOne(size.get(), {barcode(50, 20, "SN-0042")})
                    .contains(u"overflow: hidden; text-align: center;\">\n    <img src=\"data:image/png;base64,"));

    // A value the chosen format cannot encode is printed as plain text in its place, at 14 points
    // unless the element sets a font size as the next case does.
    EXPECT_TRUE(renderOne(size.get(), {barcode(50, 20, "ABC", BarcodeFormat::UpcA)})
                    .contains(u"overflow: hidden; text-align: center; font-family: monospace; font-size: "
                              u"14.0pt;\">\n    ABC\n</div>"));
    LabelElement large = barcode(50, 20, "Café");
    large.fontSize = 18;
    EXPECT_TRUE(renderOne(size.get(), {large}).contains(u"font-size: 18.0pt;\">\n    Café\n</div>"));

    const LabelElement qr{.type = LabelElementType::QrCode, .width = 40.0 / 144, .height = 30.0 / 72,
                          .content = QStringLiteral("{{s}}")};
    // The element is 40 by 30 points, but the code asked for is a square.
    EXPECT_EQ(requestedSize(renderOne(size.get(), {qr}, {{QStringLiteral("{{s}}"), QStringLiteral("SN-1")}})),
              QSize(120, 120));
    // An empty value makes no code; a bordered box with the text "QR: " marks the place.
    EXPECT_TRUE(renderOne(size.get(), {qr}, {{QStringLiteral("{{s}}"), QString()}})
                    .contains(u"border: 1px solid #ccc;\">\n    QR: \n</div>"));

    const LabelElement picture{.type = LabelElementType::Image, .imageId = QStringLiteral("logo")};
    // These bytes are no picture at all, which shows that images are embedded as they come,
    // without being decoded.
    const QByteArray bytes("picture bytes");
    EXPECT_TRUE(renderOne(size.get(), {picture}, {}, {{QStringLiteral("logo"), bytes}})
                    .contains(u"\">\n    <img src=\"data:image/png;base64," + QString::fromLatin1(bytes.toBase64())
                              + u"\" style=\"width: 100%; height: 100%; object-fit: contain;\" />\n</div>"));
    // An image whose id is not among those supplied leaves a visible placeholder rather than a
    // broken picture.
    EXPECT_TRUE(renderOne(size.get(), {picture}, {}, {{QStringLiteral("other"), bytes}})
                    .contains(u"font-size: 8pt;\">\n    [Image]\n</div>"));
}
