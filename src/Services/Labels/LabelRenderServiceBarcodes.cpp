// The picture half of LabelRenderService: QR codes and Code 128 from zint,
// UPC-A and EAN-13 encoded here into bar modules and painted by the bar
// renderer. zint would print digits under the bars; a label wants bars only.
// Every picture keeps the pixel size asked for and draws its modules a whole
// number of pixels wide, centred, the margin left over serving as quiet
// zone. A symbol too narrow to read is not drawn, and the page prints its
// value as text instead: Code 128 reads at one pixel a module, but UPC,
// EAN and QR codes need two (zbar reads no UPC or EAN at one, and a QR code
// only when it happens to start on an even pixel).
#include "Services/Labels/LabelRenderService.h"

#include "Platform/BilevelImage.h"
#include "Platform/ZintEncoder.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Pixel counts come from a design's fractions and the label's inches, both
// of which arrive from outside: anything not finite or outside 1 to 10000
// pixels after truncation is refused rather than allocated.
constexpr double kMaxPixels = 10000;

std::optional<int> pixelCount(double size)
{
    if (!std::isfinite(size))
        return std::nullopt;
    const double whole = std::trunc(size);
    if (whole < 1 || whole > kMaxPixels)
        return std::nullopt;
    return int(whole);
}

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
// The quiet zones kept around a Code 128 and a QR symbol where the picture
// is wide enough; the page around the element adds its own light margin.
constexpr int kCode128QuietModules = 10;
constexpr int kQrQuietModules = 4;
// The narrowest module each kind is drawn with, in pixels.
constexpr int kCode128FewestPixels = 1;
constexpr int kQrFewestPixels = 2;
constexpr int kBarRowFewestPixels = 2;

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

// Weights of odd positions (1st, 3rd, ...) and even ones, over the first `count` values.
int moduloTenCheck(const QList<int>& digits, qsizetype count, int oddWeight, int evenWeight)
{
    int sum = 0;
    for (qsizetype i = 0; i < std::min(count, digits.size()); ++i)
        sum += digits.at(i) * (i % 2 == 0 ? oddWeight : evenWeight);
    return (10 - sum % 10) % 10;
}

}

std::optional<QByteArray> LabelRenderService::generateQRCodeImage(const QString& text, double size)
{
    const std::optional<int> pixels = pixelCount(size);
    if (!pixels)
        return std::nullopt;
    const auto modules = ZintEncoder::qrCode(text.toUtf8());
    if (!modules)
        return std::nullopt;
    const std::optional<int> moduleWidth =
        BilevelImage::moduleWidth(*pixels, modules->width, kQrQuietModules, kQrFewestPixels);
    if (!moduleWidth)
        return std::nullopt;
    return BilevelImage::png(BilevelImage::centredMatrix(*modules, *moduleWidth, *pixels, *pixels));
}

std::optional<QByteArray> LabelRenderService::generateCode128Image(const QString& text, double width,
                                                                   double height)
{
    const std::optional<int> w = pixelCount(width);
    const std::optional<int> h = pixelCount(height);
    if (!w || !h)
        return std::nullopt;
    const auto modules = ZintEncoder::code128(text, 0);
    if (!modules)
        return std::nullopt;
    const std::optional<int> moduleWidth =
        BilevelImage::moduleWidth(*w, int(modules->size()), kCode128QuietModules, kCode128FewestPixels);
    if (!moduleWidth)
        return std::nullopt;
    return BilevelImage::png(BilevelImage::centredRow(*modules, *moduleWidth, *w, *h));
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
                                                                double height)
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
    return renderBarModules(symbolRow(left, digits->sliced(6)), width, height);
}

std::optional<QByteArray> LabelRenderService::generateEAN13Image(const QString& text, double width,
                                                                 double height)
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
    return renderBarModules(symbolRow(left, digits->sliced(7)), width, height);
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
// where the picture is wide enough, otherwise as much of it as is left over.
std::optional<QByteArray> LabelRenderService::renderBarModules(const ModuleRow& modules, double width,
                                                               double height)
{
    const std::optional<int> w = pixelCount(width);
    const std::optional<int> h = pixelCount(height);
    if (!w || !h)
        return std::nullopt;
    const auto firstBar = std::find(modules.cbegin(), modules.cend(), true);
    if (firstBar == modules.cend())
        return BilevelImage::png(BilevelImage::centredRow({}, 1, *w, *h));
    const auto afterLastBar = std::find(modules.crbegin(), modules.crend(), true).base();
    const ModuleRow bars(firstBar, afterLastBar);
    const int quietModules = int(std::min(firstBar - modules.cbegin(), modules.cend() - afterLastBar));
    const std::optional<int> moduleWidth =
        BilevelImage::moduleWidth(*w, int(bars.size()), quietModules, kBarRowFewestPixels);
    if (!moduleWidth)
        return std::nullopt;
    return BilevelImage::png(BilevelImage::centredRow(bars, *moduleWidth, *w, *h));
}
