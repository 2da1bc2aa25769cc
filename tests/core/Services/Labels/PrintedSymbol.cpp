#include "PrintedSymbol.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Subpixels a printer dot is drawn at before the dots are read off.
constexpr int kSubpixels = 16;
constexpr double kPointsPerPixel = 0.75;

bool anyDark(const QImage& fine, int dotX, int dotY)
{
    for (int y = dotY * kSubpixels; y < (dotY + 1) * kSubpixels; ++y) {
        const uchar* line = fine.constScanLine(y);
        for (int x = dotX * kSubpixels; x < (dotX + 1) * kSubpixels; ++x) {
            if (line[x] < 128)
                return true;
        }
    }
    return false;
}

}

namespace PrintedSymbol {

QImage printed(const QByteArray& svg, double dpi, QPointF offset)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    const double dotsPerPixel = kPointsPerPixel / 72 * dpi;
    const QSizeF size = QSizeF(renderer.defaultSize()) * dotsPerPixel;
    const int width = int(std::ceil(size.width() + offset.x())) + 1;
    const int height = int(std::ceil(size.height() + offset.y())) + 1;
    QImage fine(width * kSubpixels, height * kSubpixels, QImage::Format_Grayscale8);
    fine.fill(Qt::white);
    {
        QPainter painter(&fine);
        painter.setRenderHint(QPainter::Antialiasing, false);
        renderer.render(&painter, QRectF(offset * kSubpixels, size * kSubpixels));
    }
    QImage dots(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar* line = dots.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = anyDark(fine, x, y) ? 0 : 255;
    }
    return dots;
}

QList<DotRun> runsAlongRow(const QImage& picture, int y)
{
    QList<DotRun> runs;
    for (int x = 0; x < picture.width(); ++x) {
        const bool dark = qGray(picture.pixel(x, y)) < 128;
        if (!runs.isEmpty() && runs.last().dark == dark)
            ++runs.last().length;
        else
            runs.append({dark, x, 1});
    }
    return runs;
}

}
