#pragma once

#include <QImage>
#include <QString>

// Reads barcodes and QR codes the way a shop's scanner app would: the
// picture set on a white page margin, read by zbarimg (zbar-tools).
namespace BarcodeReader {

// The value of the one symbol in the picture, or empty when none is read.
// QR bytes are taken as they are and read as UTF-8, rather than zbar
// guessing a character set for bytes outside ASCII.
QString decoded(const QImage& picture, int margin);

}
