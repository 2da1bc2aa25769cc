#include "Platform/ZintEncoder.h"

#include <zint.h>

#include <memory>

namespace ZintEncoder {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// Error correction levels of zint's QR option_1: 1 L, 2 M, 3 Q, 4 H.
constexpr int kQrLevelM = 2;

// zint keeps each row's modules as bits, the lowest bit first.
bool moduleIsDark(const zint_symbol& symbol, int row, int column)
{
    return (symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

Symbol encode(int symbology, const QByteArray& bytes, int option1)
{
    Symbol symbol(ZBarcode_Create());
    if (!symbol)
        return nullptr;
    symbol->symbology = symbology;
    symbol->input_mode = DATA_MODE;
    symbol->option_1 = option1;
    symbol->show_hrt = 0;
    const int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       int(bytes.size()));
    if (result >= ZINT_ERROR || symbol->width <= 0 || symbol->rows <= 0)
        return nullptr;
    return symbol;
}

}

std::optional<std::vector<bool>> code128(QStringView text, int quietModules)
{
    if (text.isEmpty())
        return std::nullopt;
    QByteArray ascii;
    ascii.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
        ascii.append(char(c.unicode()));
    }
    const Symbol symbol = encode(BARCODE_CODE128, ascii, -1);
    if (!symbol)
        return std::nullopt;
    std::vector<bool> modules(size_t(symbol->width + 2 * quietModules), false);
    for (int column = 0; column < symbol->width; ++column)
        modules[size_t(quietModules + column)] = moduleIsDark(*symbol, 0, column);
    return modules;
}

std::optional<ModuleMatrix> qrCode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    const Symbol symbol = encode(BARCODE_QRCODE, bytes, kQrLevelM);
    if (!symbol)
        return std::nullopt;
    ModuleMatrix matrix;
    matrix.width = symbol->width;
    matrix.height = symbol->rows;
    matrix.dark.reserve(size_t(matrix.width) * size_t(matrix.height));
    for (int row = 0; row < symbol->rows; ++row) {
        for (int column = 0; column < symbol->width; ++column)
            matrix.dark.push_back(moduleIsDark(*symbol, row, column));
    }
    return matrix;
}

}
