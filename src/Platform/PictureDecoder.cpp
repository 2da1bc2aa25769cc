#include "Platform/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>

#include <libheif/heif.h>

#include <cmath>
#include <memory>

Q_LOGGING_CATEGORY(lcPictureDecoder, "com.marrowindgear.quenbridge.PictureDecoder")

namespace {

// Qt refuses to allocate more than this for one image (its default limit);
// libheif pictures are held to the same so a crafted file cannot exhaust memory.
constexpr qint64 kMaxDecodedBytes = qint64(256) * 1024 * 1024;

std::optional<QImage> decodeWithQt(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

struct HeifDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(heif_image* image) const { heif_image_release(image); }
};
template <typename T>
using HeifPointer = std::unique_ptr<T, HeifDeleter>;

bool failed(const heif_error& error)
{
    if (error.code == heif_error_Ok)
        return false;
    qCDebug(lcPictureDecoder) << "HEIF picture not decoded:" << error.message;
    return true;
}

std::optional<QImage> decodeWithHeif(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const int probeLength = int(std::min<qsizetype>(bytes.size(), 64));
    if (heif_check_filetype(data, probeLength) != heif_filetype_yes_supported)
        return std::nullopt;

    HeifPointer<heif_context> context(heif_context_alloc());
    if (failed(heif_context_read_from_memory_without_copy(context.get(), data, size_t(bytes.size()), nullptr)))
        return std::nullopt;
    heif_image_handle* rawHandle = nullptr;
    if (failed(heif_context_get_primary_image_handle(context.get(), &rawHandle)))
        return std::nullopt;
    HeifPointer<heif_image_handle> handle(rawHandle);
    const qint64 width = heif_image_handle_get_width(handle.get());
    const qint64 height = heif_image_handle_get_height(handle.get());
    if (width <= 0 || height <= 0 || width * height * 4 > kMaxDecodedBytes)
        return std::nullopt;

    heif_image* rawImage = nullptr;
    if (failed(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)))
        return std::nullopt;
    HeifPointer<heif_image> image(rawImage);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int decodedWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || decodedWidth <= 0 || decodedHeight <= 0)
        return std::nullopt;
    // The plane belongs to the heif image; copy() detaches before it is released.
    return QImage(pixels, decodedWidth, decodedHeight, stride, QImage::Format_RGBA8888).copy();
}

std::optional<QByteArray> encodePng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        qCWarning(lcPictureDecoder) << "PNG not written:" << writer.errorString();
        return std::nullopt;
    }
    return png;
}

}

namespace PictureDecoder {

std::optional<QImage> decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    if (auto image = decodeWithQt(bytes))
        return image;
    return decodeWithHeif(bytes);
}

std::optional<QByteArray> resizeImageData(const QByteArray& bytes, double maxWidth)
{
    const std::optional<QImage> image = decode(bytes);
    if (!image)
        return std::nullopt;
    if (image->width() <= maxWidth)
        return bytes;
    const double scale = maxWidth / image->width();
    const int width = int(std::lround(maxWidth));
    const int height = std::max(1, int(std::lround(image->height() * scale)));
    const QImage scaled = image->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return std::nullopt;
    return encodePng(scaled);
}

}
