#include "Platform/SystemPrinters.h"

#include <QPrinterInfo>

namespace {

class CupsPrinters final : public SystemPrinters {
public:
    QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }
};

}

SystemPrinters& SystemPrinters::installed()
{
    static CupsPrinters printers;
    return printers;
}
