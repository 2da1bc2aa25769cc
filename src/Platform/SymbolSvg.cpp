#include "Platform/SymbolSvg.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr double kMostUnits = 10000;
// Coordinates are written in half units: a dark area ends one printer dot
// (half a unit) short where it meets light.
constexpr qint64 kHalvesPerUnit = 2;
constexpr qint64 kShortfallHalves = 1;

// A unit is two dots of its grid's printer.
constexpr double kDotsPerUnit = 2;

struct GridMeasures {
    double unitsPerPixel;
    // Half the step between the places of whole pixels, in units.
    double latticeOffset;
};

constexpr GridMeasures measuresOf(SymbolSvg::Grid grid)
{
    const double unitsPerInch = (grid == SymbolSvg::Grid::Fine ? 300.0 : 203.0) / kDotsPerUnit;
    // A pixel is 203/96 dots at 203 dpi, so pixels fall on a lattice of
    // 1/96 dot; it is 25/8 dots at 300 dpi, a lattice of 1/8 dot.
    const double latticeStepDots = grid == SymbolSvg::Grid::Fine ? 1.0 / 8 : 1.0 / 96;
    return {SymbolSvg::kPointsPerPixel * unitsPerInch / 72, latticeStepDots / 2 / kDotsPerUnit};
}

void appendNumber(QByteArray& out, double value)
{
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), error == std::errc() ? end - buffer.data() : 0);
}

void appendNumber(QByteArray& out, qint64 value)
{
    std::array<char, 24> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), error == std::errc() ? end - buffer.data() : 0);
}

// A length in half units: "44" or "44.5".
void appendHalves(QByteArray& out, qint64 halves)
{
    appendNumber(out, halves / kHalvesPerUnit);
    if (halves % kHalvesPerUnit != 0)
        out += ".5";
}

// Whole pixels and whole units across `points`; none outside 1 to kMostUnits units.
std::optional<std::pair<qint64, int>> side(double points, double unitsPerPixel)
{
    const double pixels = std::floor(points / SymbolSvg::kPointsPerPixel);
    if (!std::isfinite(pixels))
        return std::nullopt;
    const double units = std::floor(pixels * unitsPerPixel);
    if (units < 1 || units > kMostUnits)
        return std::nullopt;
    return std::pair{qint64(pixels), int(units)};
}

// The picture's own size in pixels, its view box in units, and the path's
// start, moved off the pixel lattice.
QByteArray opening(const SymbolSvg::Canvas& canvas)
{
    const GridMeasures grid = measuresOf(canvas.grid);
    QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"");
    appendNumber(svg, canvas.widthPixels);
    svg += "\" height=\"";
    appendNumber(svg, canvas.heightPixels);
    svg += "\" viewBox=\"0 0 ";
    appendNumber(svg, double(canvas.widthPixels) * grid.unitsPerPixel);
    svg += ' ';
    appendNumber(svg, double(canvas.heightPixels) * grid.unitsPerPixel);
    svg += "\" shape-rendering=\"crispEdges\"><path transform=\"translate(";
    appendNumber(svg, grid.latticeOffset);
    svg += ' ';
    appendNumber(svg, grid.latticeOffset);
    svg += ")\" d=\"";
    return svg;
}

constexpr const char* kClosing = "\"/></svg>";

// A rectangle from (left, top) to (right, bottom), all in half units.
void appendRectangle(QByteArray& path, qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    path += 'M';
    appendHalves(path, left);
    path += ' ';
    appendHalves(path, top);
    path += 'H';
    appendHalves(path, right);
    path += 'V';
    appendHalves(path, bottom);
    path += 'H';
    appendHalves(path, left);
    path += 'z';
}

// The first index from `from` on where `keepGoing` stops holding.
template <typename Predicate>
int runEnd(int from, int limit, Predicate keepGoing)
{
    while (from < limit && keepGoing(from))
        ++from;
    return from;
}

}

namespace SymbolSvg {

std::optional<Canvas> canvasFor(const QSizeF& box, Grid grid)
{
    const double unitsPerPixel = measuresOf(grid).unitsPerPixel;
    const auto across = side(box.width(), unitsPerPixel);
    const auto down = side(box.height(), unitsPerPixel);
    if (!across || !down)
        return std::nullopt;
    return Canvas{across->first, down->first, across->second, down->second, grid};
}

QByteArray row(const std::vector<bool>& modules, int moduleUnits, const Canvas& canvas)
{
    const qint64 symbolWidth = qint64(modules.size()) * moduleUnits;
    if (moduleUnits < 1 || symbolWidth > canvas.widthUnits)
        return {};
    QByteArray svg = opening(canvas);
    const qint64 left = (canvas.widthUnits - symbolWidth) / 2;
    const qint64 bottom = qint64(canvas.heightUnits) * kHalvesPerUnit;
    const int count = int(modules.size());
    for (int i = 0; i < count;) {
        if (!modules[size_t(i)]) {
            ++i;
            continue;
        }
        const int end = runEnd(i, count, [&](int at) { return modules[size_t(at)]; });
        appendRectangle(svg, (left + qint64(i) * moduleUnits) * kHalvesPerUnit, 0,
                        (left + qint64(end) * moduleUnits) * kHalvesPerUnit - kShortfallHalves, bottom);
        i = end;
    }
    return svg + kClosing;
}

// Each row of modules is its dark runs, each ending short on the right and
// at the bottom, plus a strip along the bottom under the runs of modules
// whose neighbour below is dark too, ending short on the right: the dark
// area with its right and bottom sides moved in, and no seam inside it.
QByteArray matrix(const ZintEncoder::ModuleMatrix& modules, int moduleUnits, const Canvas& canvas)
{
    const qint64 symbolWidth = qint64(modules.width) * moduleUnits;
    const qint64 symbolHeight = qint64(modules.height) * moduleUnits;
    if (moduleUnits < 1 || symbolWidth > canvas.widthUnits || symbolHeight > canvas.heightUnits)
        return {};
    QByteArray svg = opening(canvas);
    const qint64 left = (canvas.widthUnits - symbolWidth) / 2;
    const qint64 top = (canvas.heightUnits - symbolHeight) / 2;
    const auto at = [&](qint64 modulesIn, qint64 origin) { return (origin + modulesIn * moduleUnits) * kHalvesPerUnit; };
    const auto dark = [&](int x, int y) { return y < modules.height && modules.isDark(x, y); };
    for (int y = 0; y < modules.height; ++y) {
        const qint64 rowTop = at(y, top);
        const qint64 rowBottom = at(y + 1, top);
        for (int x = 0; x < modules.width;) {
            if (!dark(x, y)) {
                ++x;
                continue;
            }
            const int end = runEnd(x, modules.width, [&](int column) { return dark(column, y); });
            appendRectangle(svg, at(x, left), rowTop, at(end, left) - kShortfallHalves, rowBottom - kShortfallHalves);
            x = end;
        }
        const auto joinsBelow = [&](int column) { return dark(column, y) && dark(column, y + 1); };
        for (int x = 0; x < modules.width;) {
            if (!joinsBelow(x)) {
                ++x;
                continue;
            }
            const int end = runEnd(x, modules.width, joinsBelow);
            appendRectangle(svg, at(x, left), rowBottom - kShortfallHalves, at(end, left) - kShortfallHalves, rowBottom);
            x = end;
        }
    }
    return svg + kClosing;
}

}
