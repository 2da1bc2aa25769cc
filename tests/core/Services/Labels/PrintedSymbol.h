#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointF>

// A barcode or QR picture of a label page as a printer prints it: PDF's
// scan conversion paints every printer dot that a dark area touches.
namespace PrintedSymbol {

// The SVG picture at its own size on a printer of `dpi`, moved `offset`
// dots on the printer's grid; black dots on white, one pixel a dot.
QImage printed(const QByteArray& svg, double dpi, QPointF offset = {});

// The dark and light runs along one row, left to right.
struct DotRun {
    bool dark;
    int start;
    int length;
};
QList<DotRun> runsAlongRow(const QImage& picture, int y);

}
