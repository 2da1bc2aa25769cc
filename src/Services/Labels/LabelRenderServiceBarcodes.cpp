// The picture half of LabelRenderService: QR codes and Code 128 from zint,
// UPC-A and EAN-13 encoded here into bar modules and painted by the bar
// renderer. zint would print digits under the bars; a label wants bars only.
// Every picture is an SVG as large as its element's box, its modules whole
// units of a printer-dot grid (SymbolSvg), as many units a module as fit
// the box's width, the margin left over serving as quiet zone. A symbol
// that does not fit at one unit of the thermal grid takes one unit of the
// fine grid; one that does not fit that either is not drawn, and the page
// prints its value as text instead.
#include "Services/Labels/LabelRenderService.h"

#include "Platform/SymbolSvg.h"
#include "Platform/ZintEncoder.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Number set A of the EAN/UPC symbology: seven modules per digit, dark first bit high.
constexpr std::array<const char*, 10> kLCodes{
    "0001101", "0011001", "0010011", "0111101", "0100011",
    "0110001", "0101111", "0111011", "0110111", "0001011",
};

// The first digit of an EAN-13 number chooses L or G code for digits 2 to 7.
constexpr std::array<const char*, 10> kEan13ParityPatterns{
    "LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
    "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL",
};

// The light modules a UPC-A or EAN-13 row carries on each side.
constexpr int kQuietModules = 9;
// The quiet zones kept around a Code 128 and a QR symbol where the box is
// wide enough; the page around the element adds its own light margin.
constexpr int kCode128QuietModules = 10;
constexpr int kQrQuietModules = 4;

// The units a module of a symbol `modules` wide in `units`: as many as fit
// with `quietModules` light modules on each side, or one without that full
// margin when only the symbol itself fits; none when it does not fit at one.
std::optional<int> moduleUnits(int units, int modules, int quietModules)
{
    if (units <= 0 || modules <= 0)
        return std::nullopt;
    if (const int withQuietZone = units / (modules + 2 * quietModules); withQuietZone >= 1)
        return withQuietZone;
    if (modules <= units)
        return 1;
    return std::nullopt;
}

void append(std::vector<bool>& row, const char* pattern)
{
    for (const char* c = pattern; *c; ++c)
        row.push_back(*c == '1');
}

void appendLight(std::vector<bool>& row, int count)
{
    row.insert(row.end(), size_t(count), false);
}

std::vector<bool> inverted(std::vector<bool> modules)
{
    for (auto&& module : modules)
        module = !module;
    return modules;
}

std::optional<QByteArray> svgOrNothing(QByteArray svg)
{
    if (svg.isNull())
        return std::nullopt;
    return svg;
}

// Weights of odd positions (1st, 3rd, ...) and even ones, over the first `count` values.
int moduloTenCheck(const QList<int>& digits, qsizetype count, int oddWeight, int evenWeight)
{
    int sum = 0;
    for (qsizetype i = 0; i < std::min(count, digits.size()); ++i)
        sum += digits.at(i) * (i % 2 == 0 ? oddWeight : evenWeight);
    return (10 - sum % 10) % 10;
}

}

std::optional<QByteArray> LabelRenderService::generateQRCodeImage(const QString& text, double width,
                                                                  double height, SymbolSvg::Grid grid)
{
    const std::optional<SymbolSvg::Canvas> canvas = SymbolSvg::canvasFor({width, height}, grid);
    if (!canvas)
        return std::nullopt;
    const auto modules = ZintEncoder::qrCode(text.toUtf8());
    if (!modules)
        return std::nullopt;
    const std::optional<int> unitsPerModule =
        moduleUnits(std::min(canvas->widthUnits, canvas->heightUnits), modules->width, kQrQuietModules);
    if (!unitsPerModule)
        return std::nullopt;
    return svgOrNothing(SymbolSvg::matrix(*modules, *unitsPerModule, *canvas));
}

std::optional<QByteArray> LabelRenderService::generateCode128Image(const QString& text, double width,
                                                                   double height, SymbolSvg::Grid grid)
{
    const std::optional<SymbolSvg::Canvas> canvas = SymbolSvg::canvasFor({width, height}, grid);
    if (!canvas)
        return std::nullopt;
    const auto modules = ZintEncoder::code128(text, 0);
    if (!modules)
        return std::nullopt;
    const std::optional<int> unitsPerModule =
        moduleUnits(canvas->widthUnits, int(modules->size()), kCode128QuietModules);
    if (!unitsPerModule)
        return std::nullopt;
    return svgOrNothing(SymbolSvg::row(*modules, *unitsPerModule, *canvas));
}

std::optional<QList<int>> LabelRenderService::digitValues(const QString& text, int fewest, int most)
{
    QList<int> digits;
    for (const char32_t c : text.toUcs4()) {
        const double value = u_getNumericValue(UChar32(c));
        if (value == U_NO_NUMERIC_VALUE || value < 0 || value != std::floor(value))
            continue;
        // A numeral worth 10 or more (Roman, CJK) has no bars.
        if (value > 9)
            return std::nullopt;
        digits.append(int(value));
    }
    if (digits.size() < fewest || digits.size() > most)
        return std::nullopt;
    return digits;
}

LabelRenderService::ModuleRow LabelRenderService::upcLPattern(int digit)
{
    ModuleRow modules;
    append(modules, kLCodes.at(size_t(digit)));
    return modules;
}

int LabelRenderService::upcCheckDigit(const QList<int>& digits)
{
    return moduloTenCheck(digits, 11, 3, 1);
}

int LabelRenderService::ean13CheckDigit(const QList<int>& digits)
{
    return moduloTenCheck(digits, 12, 1, 3);
}

std::optional<QByteArray> LabelRenderService::generateUPCAImage(const QString& text, double width,
                                                                double height, SymbolSvg::Grid grid)
{
    auto digits = digitValues(text, 11, 12);
    if (!digits)
        return std::nullopt;
    // A check digit that was entered must be the right one: bars of a wrong
    // one print a symbol that no scanner accepts.
    const int check = upcCheckDigit(*digits);
    if (digits->size() == 11)
        digits->append(check);
    else if (digits->last() != check)
        return std::nullopt;
    std::vector<ModuleRow> left;
    for (qsizetype i = 0; i < 6; ++i)
        left.push_back(upcLPattern(digits->at(i)));
    return renderBarModules(symbolRow(left, digits->sliced(6)), width, height, grid);
}

std::optional<QByteArray> LabelRenderService::generateEAN13Image(const QString& text, double width,
                                                                 double height, SymbolSvg::Grid grid)
{
    auto digits = digitValues(text, 12, 13);
    if (!digits)
        return std::nullopt;
    const int check = ean13CheckDigit(*digits);
    if (digits->size() == 12)
        digits->append(check);
    else if (digits->last() != check)
        return std::nullopt;
    // The first digit is drawn by no bars: it chooses L or G code for the next six.
    const char* parity = kEan13ParityPatterns.at(size_t(digits->at(0)));
    std::vector<ModuleRow> left;
    for (qsizetype i = 1; i < 7; ++i) {
        ModuleRow code = upcLPattern(digits->at(i));
        if (parity[i - 1] != 'L') {
            // G code: the R code read backwards.
            code = inverted(std::move(code));
            std::reverse(code.begin(), code.end());
        }
        left.push_back(std::move(code));
    }
    return renderBarModules(symbolRow(left, digits->sliced(7)), width, height, grid);
}

// Quiet zone, start guard, the six left codes, centre guard, the R codes of
// the six right digits, end guard and quiet zone: 113 modules.
LabelRenderService::ModuleRow LabelRenderService::symbolRow(const std::vector<ModuleRow>& leftCodes,
                                                            const QList<int>& rightDigits)
{
    ModuleRow row;
    appendLight(row, kQuietModules);
    append(row, "101");
    for (const ModuleRow& code : leftCodes)
        row.insert(row.end(), code.begin(), code.end());
    append(row, "01010");
    for (const int digit : rightDigits) {
        const ModuleRow code = inverted(upcLPattern(digit));
        row.insert(row.end(), code.begin(), code.end());
    }
    append(row, "101");
    appendLight(row, kQuietModules);
    return row;
}

// The row's light modules at either end are its quiet zone: kept whole
// where the box is wide enough, otherwise as much of it as is left over.
std::optional<QByteArray> LabelRenderService::renderBarModules(const ModuleRow& modules, double width,
                                                               double height, SymbolSvg::Grid grid)
{
    const std::optional<SymbolSvg::Canvas> canvas = SymbolSvg::canvasFor({width, height}, grid);
    if (!canvas)
        return std::nullopt;
    const auto firstBar = std::find(modules.cbegin(), modules.cend(), true);
    if (firstBar == modules.cend())
        return svgOrNothing(SymbolSvg::row({}, 1, *canvas));
    const auto afterLastBar = std::find(modules.crbegin(), modules.crend(), true).base();
    const ModuleRow bars(firstBar, afterLastBar);
    const int quietModules = int(std::min(firstBar - modules.cbegin(), modules.cend() - afterLastBar));
    const std::optional<int> unitsPerModule = moduleUnits(canvas->widthUnits, int(bars.size()), quietModules);
    if (!unitsPerModule)
        return std::nullopt;
    return svgOrNothing(SymbolSvg::row(bars, *unitsPerModule, *canvas));
}

std::optional<LabelRenderService::DrawnSymbol> LabelRenderService::drawSymbol(const LabelElement& element,
                                                                             const QString& value, double width,
                                                                             double height)
{
    for (const SymbolSvg::Grid grid : {SymbolSvg::Grid::Thermal, SymbolSvg::Grid::Fine}) {
        std::optional<QByteArray> svg;
        if (element.type == LabelElementType::QrCode) {
            svg = generateQRCodeImage(value, width, height, grid);
        } else {
            switch (element.barcodeFormat.value_or(BarcodeFormat::Code128)) {
            case BarcodeFormat::Code128:
                svg = generateCode128Image(value, width, height, grid);
                break;
            case BarcodeFormat::UpcA:
                svg = generateUPCAImage(value, width, height, grid);
                break;
            case BarcodeFormat::Ean13:
                svg = generateEAN13Image(value, width, height, grid);
                break;
            }
        }
        if (svg)
            return DrawnSymbol{std::move(*svg), grid == SymbolSvg::Grid::Fine};
    }
    return std::nullopt;
}
