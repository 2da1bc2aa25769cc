#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>
#include <vector>

// The module patterns of Code 128 and QR codes, encoded by zint. Drawing
// them is the caller's: these are only the dark and light modules, one
// entry per module, true for dark.
namespace ZintEncoder {

struct ModuleMatrix {
    int width = 0;
    int height = 0;
    // Row by row, width × height entries.
    std::vector<bool> dark;

    bool isDark(int x, int y) const { return dark[size_t(y) * size_t(width) + size_t(x)]; }
};

// Code 128 of the text with `quietModules` light modules on each side.
// Nothing when the text is empty or holds a character outside ASCII: zint
// would otherwise take Latin-1, which a scanner reads back differently.
std::optional<std::vector<bool>> code128(QStringView text, int quietModules);

// A QR code of the bytes as they are (no character set conversion), with
// error correction level M and no light modules around it.
std::optional<ModuleMatrix> qrCode(const QByteArray& bytes);

}
