#pragma once

#include "Platform/ZintEncoder.h"

#include <QByteArray>
#include <QSizeF>

#include <optional>
#include <vector>

// Barcodes and QR codes as vector pictures (SVG) for printed pages, drawn on
// a grid of printer dots. One grid unit is 2/203 inch (0.25 mm): two dots of
// a 203-dpi thermal printer, the resolution most label printers have, and
// 2.96 dots at 300 dpi, where a dot's fraction more or less per module
// stays well inside what a scanner forgives. Every module is a whole number
// of units.
//
// PDF paints every dot a shape touches, so a dark area drawn exactly to a
// module's edge prints one dot wider and the light module beside it one dot
// narrower: a 203-dpi QR code of two-dot modules then reads as noise. Dark
// areas therefore end one 203-dpi dot short on their right and bottom sides,
// where they meet light (their left and top sides stay), and the whole
// drawing sits 1/192 dot off the 1/96-dot lattice a browser's whole pixels
// fall on at 203 dpi, so no edge lands exactly between two dots. At 203 dpi
// every bar, space and module then prints a whole number of dots.
//
// A picture must be drawn at its own size, never scaled: a page centres it
// in a box at least that large. Its size is the
// box's, cut to whole CSS pixels (0.75 pt), because a browser places a
// picture on whole pixels and would otherwise stretch it by the fraction
// it cut, turning equal modules into unequal dots.
namespace SymbolSvg {

inline constexpr double kUnitsPerInch = 203.0 / 2;
inline constexpr double kPointsPerPixel = 0.75;

// Where a picture for a box is drawn.
struct Canvas {
    // Its size in CSS pixels, at most the box's.
    qint64 widthPixels = 0;
    qint64 heightPixels = 0;
    // Its whole units; modules must fit these.
    int widthUnits = 0;
    int heightUnits = 0;
};

// The canvas for a box of `box` points; none when either side holds no
// whole unit, more than 10,000 (some 98 inches), or is not a number.
std::optional<Canvas> canvasFor(const QSizeF& box);

// The module row, `moduleUnits` units a module, centred across the canvas;
// the bars run its full height. Null bytes when it is wider than the canvas.
QByteArray row(const std::vector<bool>& modules, int moduleUnits, const Canvas& canvas);
// The matrix in squares of `moduleUnits` units, centred on the canvas. Null
// bytes when it does not fit.
QByteArray matrix(const ZintEncoder::ModuleMatrix& modules, int moduleUnits, const Canvas& canvas);

}
