#include "Platform/BilevelImage.h"

#include <QBuffer>

#include <cstring>

namespace BilevelImage {

namespace {

// A white image of width × height pixels; null when it cannot be allocated.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    if (image.isNull())
        return image;
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

// Format_Mono keeps the leftmost pixel of each byte in its highest bit.
void darkenSpan(uchar* line, int from, int count)
{
    for (int x = from; x < from + count; ++x)
        line[x >> 3] |= uchar(0x80 >> (x & 7));
}

void copyLine(QImage& image, int from, int to)
{
    std::memcpy(image.scanLine(to), image.constScanLine(from), size_t(image.bytesPerLine()));
}

}

std::optional<int> moduleWidth(int pixels, int modules, int quietModules, int fewest)
{
    if (pixels <= 0 || modules <= 0 || quietModules < 0 || fewest < 1)
        return std::nullopt;
    if (const int withQuietZone = pixels / (modules + 2 * quietModules); withQuietZone >= fewest)
        return withQuietZone;
    if (qint64(modules) * fewest <= pixels)
        return fewest;
    return std::nullopt;
}

QImage centredRow(const std::vector<bool>& modules, int moduleWidth, int width, int height)
{
    const qint64 symbolWidth = qint64(modules.size()) * moduleWidth;
    if (moduleWidth < 1 || symbolWidth > width)
        return {};
    QImage image = blank(width, height);
    if (image.isNull() || height < 1)
        return image;
    uchar* first = image.scanLine(0);
    const int left = int((width - symbolWidth) / 2);
    for (size_t i = 0; i < modules.size(); ++i) {
        if (modules[i])
            darkenSpan(first, left + int(i) * moduleWidth, moduleWidth);
    }
    for (int y = 1; y < height; ++y)
        copyLine(image, 0, y);
    return image;
}

QImage centredMatrix(const ZintEncoder::ModuleMatrix& modules, int moduleWidth, int width, int height)
{
    const qint64 symbolWidth = qint64(modules.width) * moduleWidth;
    const qint64 symbolHeight = qint64(modules.height) * moduleWidth;
    if (moduleWidth < 1 || symbolWidth > width || symbolHeight > height)
        return {};
    QImage image = blank(width, height);
    if (image.isNull())
        return image;
    const int left = int((width - symbolWidth) / 2);
    const int top = int((height - symbolHeight) / 2);
    for (int row = 0; row < modules.height; ++row) {
        const int y = top + row * moduleWidth;
        uchar* line = image.scanLine(y);
        for (int column = 0; column < modules.width; ++column) {
            if (modules.isDark(column, row))
                darkenSpan(line, left + column * moduleWidth, moduleWidth);
        }
        for (int repeat = 1; repeat < moduleWidth; ++repeat)
            copyLine(image, y, y + repeat);
    }
    return image;
}

std::optional<QByteArray> png(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return data;
}

}
