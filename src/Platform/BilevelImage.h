#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

// Black-and-white pictures of barcodes and QR codes: one bit per pixel
// (white 0, black 1), which encode to PNG many times faster than colour.
// Every module is drawn a whole number of pixels wide and a picture is never
// scaled afterwards: a scanner reads bars by the ratios of their widths, and
// resampling turns equal modules into one and two pixels at random.
namespace BilevelImage {

// The module row drawn `moduleWidth` pixels a module, centred in width ×
// height; the bars run the full height and the margin left over is light.
// Null when the row does not fit.
QImage centredRow(const std::vector<bool>& modules, int moduleWidth, int width, int height);

// PNG file data; nothing when the image is null or cannot be encoded.
std::optional<QByteArray> png(const QImage& image);

}
