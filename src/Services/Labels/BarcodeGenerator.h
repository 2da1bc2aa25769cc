#pragma once

#include <QString>

// A random barcode value for a new item: the first three characters of the
// text, upper-cased, "-" and eight random digits ("HEX-04718263"). Nothing
// checks it against the barcodes already stored.
namespace BarcodeGenerator {

QString generate(const QString& itemName);

}
