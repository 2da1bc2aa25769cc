/*
 * Gives each barcode symbology its English display name, from a table kept apart from the raw
 * values.
 */
#include "Models/BarcodeFormat.h"

namespace {

constexpr auto kBarcodeFormatNames = makeRawEnum<BarcodeFormat>({
    {BarcodeFormat::Code128, u"Code 128"},
    {BarcodeFormat::UpcA, u"UPC-A"},
    {BarcodeFormat::Ean13, u"EAN-13"},
});

}

namespace BarcodeFormats {

QString displayName(BarcodeFormat format)
{
    return kBarcodeFormatNames.raw(format);
}

}
