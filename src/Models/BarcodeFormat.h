#pragma once

#include "Platform/RawEnum.h"

// The symbology of a barcode element. The raw values are not display labels:
// "UPC-A" is no raw value.
enum class BarcodeFormat { Code128, UpcA, Ean13 };

inline constexpr auto kBarcodeFormats = makeRawEnum<BarcodeFormat>({
    {BarcodeFormat::Code128, u"code128"},
    {BarcodeFormat::UpcA, u"upc_a"},
    {BarcodeFormat::Ean13, u"ean13"},
});

namespace BarcodeFormats {

// The English name of the symbology ("UPC-A").
QString displayName(BarcodeFormat format);

}
