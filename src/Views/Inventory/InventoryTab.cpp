#include "Views/Inventory/InventoryTab.h"

#include <QCoreApplication>

namespace InventoryTabText {

QString label(InventoryTab tab)
{
    return tab == InventoryTab::Products ? QCoreApplication::translate("InventoryTab", "Products")
                                         : QCoreApplication::translate("InventoryTab", "Internal");
}

}
