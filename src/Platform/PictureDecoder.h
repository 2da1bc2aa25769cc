#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// The one way the application turns picture bytes a user chose (a logo, an
// item's photo) into an image. Qt's image readers come first; HEIC/HEIF,
// which Qt on Debian does not read, goes through libheif. Sizes are in
// pixels: the picture's own units.
namespace PictureDecoder {

// The picture, upright (EXIF orientation and HEIF rotations applied); none
// when the bytes are not a picture or would exceed the decoding memory limit.
std::optional<QImage> decode(const QByteArray& bytes);

// Scales a picture down to maxWidth, never up. Bytes no wider than maxWidth
// come back unchanged, whatever their format; wider ones come back as PNG,
// maxWidth wide, the height keeping the aspect ratio, rounded to a whole
// pixel. None when the bytes do not decode or the PNG cannot be written.
std::optional<QByteArray> resizeImageData(const QByteArray& bytes, double maxWidth);

}
