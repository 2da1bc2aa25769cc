/*
 * Builds one-colour pictures and hands them back as the bytes of a finished file. One route lets
 * Qt encode straight into memory; the other fills a pixel plane by hand, has libheif encode it,
 * and goes through a file on disk. Failed encoder lookup, encoding, writing or reopening on the
 * HEIC route gives empty bytes.
 */
#include "TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <libheif/heif.h>

#include <memory>

namespace TestPictures {

QByteArray encoded(int width, int height, const char* format, const QColor& color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray heic(const QString& folder, int width, int height, const QColor& color)
{
    std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
    heif_encoder* encoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoder).code != heif_error_Ok)
        return {};
    // Declared after the context, so the encoder is released before the context is freed.
    std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoderOwner(encoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder, 90);

    heif_image* raw = nullptr;
    heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &raw);
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image(raw, heif_image_release);
    heif_image_add_plane(image.get(), heif_channel_interleaved, width, height, 8);
    int stride = 0;
    uint8_t* pixels = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows start stride bytes apart, which can be more than width * 3 when libheif pads
            // them: with a stride of 64, pixel x = 2, y = 1 starts at byte 70.
            uint8_t* pixel = pixels + y * stride + x * 3;
            pixel[0] = uint8_t(color.red());
            pixel[1] = uint8_t(color.green());
            pixel[2] = uint8_t(color.blue());
        }
    }
    if (heif_context_encode_image(context.get(), image.get(), encoder, nullptr, nullptr).code != heif_error_Ok)
        return {};
    // The name is fixed, so a second call with the same folder replaces the first picture.
    const QString path = QDir(folder).filePath(QStringLiteral("picture.heic"));
    if (heif_context_write_to_file(context.get(), QFile::encodeName(path).constData()).code != heif_error_Ok)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}
