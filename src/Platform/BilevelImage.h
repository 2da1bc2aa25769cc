#pragma once

#include "Platform/ZintEncoder.h"

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

// Black-and-white pictures of barcodes and QR codes: one bit per pixel
// (white 0, black 1), which encode to PNG many times faster than colour.
namespace BilevelImage {

// A white image of width × height pixels; null when it cannot be allocated.
QImage blank(int width, int height);
void setBlack(QImage& image, int x, int y);
// Copies the first row into every other one: bars run the full height.
void repeatFirstRow(QImage& image);

// The module row stretched to exactly width × height pixels, each pixel
// taking the module under it (no smoothing, so edges stay sharp).
QImage stretchedRow(const std::vector<bool>& modules, int width, int height);
// The same for a matrix of modules.
QImage stretchedMatrix(const ZintEncoder::ModuleMatrix& modules, int width, int height);

// PNG file data; nothing when the image is null or cannot be encoded.
std::optional<QByteArray> png(const QImage& image);

}
