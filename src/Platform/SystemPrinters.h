#pragma once

#include <QStringList>

// The printers installed on this machine, under the names the desktop shows
// and local printing accepts. Screens take one; tests give their own.
class SystemPrinters {
public:
    virtual ~SystemPrinters() = default;

    // In the print system's own order.
    virtual QStringList names() const = 0;

    // The print system's list (CUPS, through Qt's print support). Defined in
    // the GUI library: Qt's print support brings in the widgets.
    static SystemPrinters& installed();
};
