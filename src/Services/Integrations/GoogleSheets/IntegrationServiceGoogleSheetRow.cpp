/*
 * Turns one inventory item into a row of text cells and supplies the header titles that go above
 * such rows. The two are tied by position alone: both hold eighteen cells in the same order, so a
 * column added, removed or moved in one needs the same change in the other.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"

namespace {

// Plain literals rather than tr(), so the cell text is the same in whatever language the interface
// runs.
QString yesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

}

const QStringList& IntegrationService::googleSheetHeader()
{
    static const QStringList header{
        QStringLiteral("Name"),          QStringLiteral("Internal SKU"),    QStringLiteral("SKU"),
        QStringLiteral("Quantity"),      QStringLiteral("Unit Cost"),       QStringLiteral("Sale Price"),
        QStringLiteral("Barcode"),       QStringLiteral("Description"),     QStringLiteral("Category"),
        QStringLiteral("Subcategory"),   QStringLiteral("Type"),            QStringLiteral("Location"),
        QStringLiteral("Reorder Point"), QStringLiteral("Reorder Qty"),     QStringLiteral("Serialized"),
        QStringLiteral("Wholesale"),     QStringLiteral("Unit of Measure"), QStringLiteral("Units Per Package"),
    };
    return header;
}

QStringList IntegrationService::buildGoogleSheetRow(const QBInventoryItem& item)
{
    const std::optional<Decimal> salePrice = item.salePrice();
    const QBCategory* category = item.category();
    const QBSubcategory* subcategory = item.subcategory();
    // A value the item lacks becomes an empty cell rather than being left out, since one missing
    // entry would shift each later value under the wrong title.
    return {
        item.name(),
        item.internalSku().value_or(QString()),
        item.sku(),
        QString::number(item.quantity()),
        item.unitCost().toString(),
        salePrice ? salePrice->toString() : QString(),
        item.barcode().value_or(QString()),
        item.itemDescription().value_or(QString()),
        category ? category->name() : QString(),
        subcategory ? subcategory->name() : QString(),
        item.type().value_or(QString()),
        item.location().value_or(QString()),
        QString::number(item.reorderPoint()),
        QString::number(item.reorderQuantity()),
        yesNo(item.isSerialized()),
        yesNo(item.isWholesale()),
        item.unitOfMeasure(),
        QString::number(item.unitsPerPackage()),
    };
}
