#include "Platform/BilevelImage.h"

#include <QBuffer>

#include <cstring>

namespace BilevelImage {

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    if (image.isNull())
        return image;
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

void setBlack(QImage& image, int x, int y)
{
    // Format_Mono keeps the leftmost pixel in the highest bit.
    image.scanLine(y)[x >> 3] |= uchar(0x80 >> (x & 7));
}

void repeatFirstRow(QImage& image)
{
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), image.constScanLine(0), size_t(image.bytesPerLine()));
}

QImage stretchedRow(const std::vector<bool>& modules, int width, int height)
{
    QImage image = blank(width, height);
    if (image.isNull() || modules.empty())
        return image;
    const qint64 count = qint64(modules.size());
    for (int x = 0; x < width; ++x) {
        if (modules[size_t(qint64(x) * count / width)])
            setBlack(image, x, 0);
    }
    repeatFirstRow(image);
    return image;
}

QImage stretchedMatrix(const ZintEncoder::ModuleMatrix& modules, int width, int height)
{
    QImage image = blank(width, height);
    if (image.isNull() || modules.width <= 0 || modules.height <= 0)
        return image;
    std::vector<int> columnModule(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        columnModule[size_t(x)] = int(qint64(x) * modules.width / width);
    for (int y = 0; y < height; ++y) {
        const int row = int(qint64(y) * modules.height / height);
        for (int x = 0; x < width; ++x) {
            if (modules.isDark(columnModule[size_t(x)], row))
                setBlack(image, x, y);
        }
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
