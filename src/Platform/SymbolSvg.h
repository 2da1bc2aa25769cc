#pragma once

#include "Platform/ZintEncoder.h"

#include <QByteArray>
#include <QSizeF>

#include <optional>
#include <vector>

// Barcodes and QR codes as vector pictures (SVG) for printed pages, drawn on
// a grid of printer dots, every module a whole number of grid units.
//
// The thermal grid's unit is 2/203 inch (0.25 mm): two dots of a 203-dpi
// thermal printer, the resolution most label printers have, and 2.96 dots
// at 300 dpi, where a dot's fraction more or less per module stays well
// inside what a scanner forgives. A symbol too long for it may take the
// fine grid, whose unit is 2/300 inch (0.17 mm): two dots at 300 dpi, but
// 1.35 at 203 dpi, where it may not scan.
//
// PDF paints every dot a shape touches, so a dark area drawn exactly to a
// module's edge prints one dot wider and the light module beside it one dot
// narrower: a 203-dpi QR code of two-dot modules then reads as noise. Dark
// areas therefore end one dot of their grid's printer (half a unit) short
// on their right and bottom sides, where they meet light (their left and
// top sides stay), and the whole drawing sits half a step off the lattice
// a browser's whole pixels fall on at that printer's resolution (1/96 dot
// at 203 dpi, 1/8 dot at 300), so no edge lands exactly between two dots.
// Every bar, space and module then prints a whole number of dots there.
//
// A picture must be drawn at its own size, never scaled: a page centres it
// in a box at least that large. Its size is the
// box's, cut to whole CSS pixels (0.75 pt), because a browser places a
// picture on whole pixels and would otherwise stretch it by the fraction
// it cut, turning equal modules into unequal dots.
namespace SymbolSvg {

inline constexpr double kPointsPerPixel = 0.75;

enum class Grid {
    // 2/203 inch a unit.
    Thermal,
    // 2/300 inch a unit.
    Fine,
};

// Where a picture for a box is drawn.
struct Canvas {
    // Its size in CSS pixels, at most the box's.
    qint64 widthPixels = 0;
    qint64 heightPixels = 0;
    // Its whole units; modules must fit these.
    int widthUnits = 0;
    int heightUnits = 0;
    Grid grid = Grid::Thermal;
};

// The canvas for a box of `box` points on the grid; none when either side
// holds no whole unit, more than 10,000, or is not a number.
std::optional<Canvas> canvasFor(const QSizeF& box, Grid grid = Grid::Thermal);

// The module row, `moduleUnits` units a module, centred across the canvas;
// the bars run its full height. Null bytes when it is wider than the canvas.
QByteArray row(const std::vector<bool>& modules, int moduleUnits, const Canvas& canvas);
// The matrix in squares of `moduleUnits` units, centred on the canvas. Null
// bytes when it does not fit.
QByteArray matrix(const ZintEncoder::ModuleMatrix& modules, int moduleUnits, const Canvas& canvas);

}
