/*
 * Composes the HTML of a printer's test page from the stock size it reports. The size in points
 * gives the shorter side in inches, from which the type sizes, gaps and rules are derived before
 * the markup is joined together. The table with name and size is added just where the stock has
 * room. Nothing is kept between calls, so the same printer data gives the same page.
 */
#include "Views/Settings/Printing/PrinterTestPage.h"

#include "Platform/NumberText.h"
#include "Services/Labels/LabelRenderService.h"
#include "Services/Printing/PrintServerPrinter.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr double kPointsPerInch = 72;

// Every measure of the page grows with the shorter side of the stock, in
// inches, within the range that stays legible and fits.
struct TestPageMetrics {
    double gap;
    double radius;
    double rule;
    double titleSize;
    double captionSize;
    double checkSize;
    double footerSize;
    double pad;
    double tableSize;

    // Each measure is a factor times the shorter side, held within its limits. At 1 inch the title
    // is 18 and the caption 7; at 4 inches the title would be 72 and is held to 28; at 0.5 inch
    // the caption would be 3.5 and is raised to 4.
    explicit TestPageMetrics(double shorterInches)
        : gap(std::clamp(4 * shorterInches, 1.0, 10.0))
        , radius(std::clamp(4 * shorterInches, 2.0, 6.0))
        , rule(std::clamp(2 * shorterInches, 1.0, 3.0))
        , titleSize(std::clamp(18 * shorterInches, 6.0, 28.0))
        , captionSize(std::clamp(7 * shorterInches, 4.0, 10.0))
        , checkSize(std::clamp(8 * shorterInches, 5.0, 12.0))
        , footerSize(std::clamp(4.5 * shorterInches, 3.0, 7.0))
        , pad(std::clamp(8 * shorterInches, 2.0, 14.0))
        , tableSize(std::clamp(6 * shorterInches, 4.0, 9.0))
    {
    }
};

// Two significant digits as C's "%.2g" writes them, whatever the locale
// (snprintf would take the locale's decimal separator).
QString twoSignificantDigits(double value)
{
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 2);
    // to_chars writes no terminating zero, so the length has to come from the end pointer it
    // returns.
    return QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
}

QString testPageTable(const PrintServerPrinter& printer, const TestPageMetrics& metrics, const QString& size)
{
    using NumberText::shortest;
    // The template leaves its second cell open; the value and the closing tag are appended after
    // it. Only the fixed heading goes through arg, so a percent sign in a printer's name is not
    // taken for a placeholder.
    const QString cell = QStringLiteral(
        "<td style=\"text-align: left; padding: 1px 0; font-weight: 600;\">%1</td>"
        "<td style=\"text-align: right; font-family: Menlo, monospace;\">");
    // The name comes from the network: markup in it must not become the page's.
    return u"    <table style=\"width: 100%; font-size: " + shortest(metrics.tableSize)
        + u"px; border-collapse: collapse; margin-top: " + shortest(metrics.gap * 0.5) + u"px;\">\n        <tr>"
        + cell.arg(u"Printer") + LabelRenderService::escape(printer.displayName)
        + u"</td></tr>\n        <tr>" + cell.arg(u"Size") + size + u"</td></tr>\n    </table>";
}

}

// A US Letter page of 612 by 792 points divides to 8.5 and 11 inches, giving 8.5" × 11".
QString PrinterTestPage::sizeText(double widthPoints, double heightPoints)
{
    return twoSignificantDigits(widthPoints / kPointsPerInch) + u"\" \u00D7 "
        + twoSignificantDigits(heightPoints / kPointsPerInch) + u'"';
}

PrinterTestPage PrinterTestPage::of(const PrintServerPrinter& printer)
{
    using NumberText::shortest;
    PrinterTestPage page;
    // Each side falls back on its own: a printer that reports only a width of 288 points gets a
    // page of 288 by 792.
    page.widthPoints = printer.labelWidth.value_or(kLetterWidthPoints);
    page.heightPoints = printer.labelHeight.value_or(kLetterHeightPoints);
    const double shorterInches = std::min(page.widthPoints / kPointsPerInch, page.heightPoints / kPointsPerInch);
    const TestPageMetrics m(shorterInches);
    // Stock of 144 by 72 points is exactly 1 inch on its shorter side and gets the table. At 162
    // by 54 points it is 0.75 inch, and the empty string leaves the table out of the markup.
    const QString table =
        shorterInches >= 1 ? testPageTable(printer, m, sizeText(page.widthPoints, page.heightPoints)) : QString();
    // The rule lies between 1 and 3, so 0.6 of it could fall below one pixel; the floor keeps the
    // lines at 1 or more. On a Letter page it comes to 1.8.
    const QString boxRule = shortest(std::max(m.rule * 0.6, 1.0));

    // Points are written as CSS pixels one to one, so a Letter body is 612px by 792px. Content
    // that exceeds the body is cut off by its hidden overflow.
    page.html =
        u"<html><body style=\"font-family: -apple-system, Helvetica Neue, sans-serif; margin: 0; padding: "
        + shortest(std::max(m.pad * 0.5, 2.0)) + u"px; background: #fff; color: #000; width: "
        + shortest(page.widthPoints) + u"px; height: " + shortest(page.heightPoints)
        + u"px; box-sizing: border-box; overflow: hidden;\">\n<div style=\"border: " + shortest(m.rule)
        + u"px solid #000; border-radius: " + shortest(m.radius) + u"px; padding: " + shortest(m.pad * 0.6)
        + u"px; text-align: center; height: calc(100% - " + shortest(m.pad)
        + u"px); box-sizing: border-box; display: flex; flex-direction: column; justify-content: center;\">\n"
          u"    <div style=\"font-size: "
        + shortest(m.titleSize)
        + u"px; font-weight: 900; letter-spacing: 1px;\">\n        &#9835; QB &#9835;\n    </div>\n"
          u"    <div style=\"font-size: "
        + shortest(m.captionSize) + u"px; letter-spacing: 2px; text-transform: uppercase; color: #444; margin: "
        + shortest(m.gap * 0.3) + u"px 0;\">\n        INVENTORY\n    </div>\n    <div style=\"border-top: "
        + boxRule + u"px solid #000; border-bottom: " + boxRule + u"px solid #000; padding: "
        + shortest(m.gap * 0.4) + u"px 0; margin: " + shortest(m.gap * 0.3)
        + u"px 0;\">\n        <div style=\"font-size: " + shortest(m.checkSize)
        + u"px; font-weight: 700;\">&#10003; TEST OK</div>\n    </div>\n    " + table
        + u"\n    <div style=\"margin-top: " + shortest(m.gap * 0.3) + u"px; font-size: " + shortest(m.footerSize)
        + u"px; color: #666; letter-spacing: 1px;\">\n        PRINT SERVER v1.0\n    </div>\n</div>\n</body></html>";
    return page;
}
