#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Real picture files for the tests of everything that takes a user's picture.
namespace TestPictures {

// The bytes of a picture of the given size in one colour, as Qt writes the
// format ("png", "jpg").
QByteArray encoded(int width, int height, const char* format, const QColor& color = QColor(40, 120, 200));

// A HEIC file made by libheif's own encoder, written into `folder` (a
// temporary one) and read back; empty when this libheif cannot encode HEVC.
QByteArray heic(const QString& folder, int width, int height, const QColor& color = QColor(40, 120, 200));

}
