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
