// The reports of the inventory, production and customer screens.
#include "Services/Printing/PrintService.h"

#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Models/SerializedUnitStatus.h"
#include "Platform/Decimal.h"
#include "Platform/LocaleFormatter.h"

namespace {

QString money(const Decimal& amount)
{
    return LocaleFormatter::shared().currencyOrGeneric(amount, u"USD");
}

QString cell(const QString& openingTag, const QString& content)
{
    return openingTag + content + QStringLiteral("</td>");
}

}

QString PrintService::inventoryReportHTML(const QList<QBInventoryItem*>& items)
{
    QString body = QStringLiteral(
        "<table><thead><tr><th>Name</th><th>SKU</th><th>Category</th><th class='text-right'>Qty</th>"
        "<th class='text-right'>Unit Cost</th><th class='text-right'>Value</th><th>Location</th></tr></thead><tbody>");
    const QString plain = QStringLiteral("<td>");
    const QString numeric = QStringLiteral("<td class='text-right mono'>");
    Decimal totalValue;
    for (const QBInventoryItem* item : items) {
        const Decimal value = item->unitCost() * Decimal(item->quantity());
        totalValue += value;
        const QBCategory* category = item->category();
        body += QStringLiteral("<tr>") + cell(plain, esc(item->name()))
            + cell(QStringLiteral("<td class='mono'>"), esc(item->sku()))
            + cell(plain, esc(category ? std::optional<QString>(category->name()) : std::nullopt))
            + cell(numeric, QString::number(item->quantity())) + cell(numeric, money(item->unitCost()))
            + cell(numeric, money(value)) + cell(plain, esc(item->location())) + QStringLiteral("</tr>");
    }
    body += QStringLiteral("</tbody></table><div class='divider'></div><div><strong>Total Items:</strong> ")
        + QString::number(items.size()) + QStringLiteral(" &nbsp;&nbsp; <strong>Total Value:</strong> ")
        + money(totalValue) + QStringLiteral("</div>");
    return htmlDocument(QStringLiteral("Inventory Report"), body);
}

QString PrintService::productionReportHTML(const QList<QBSerializedUnit*>& units, const QString& itemName)
{
    const QString plain = QStringLiteral("<td>");
    QString body = QStringLiteral("<p>Item: <strong>") + esc(itemName) + QStringLiteral("</strong> &mdash; ")
        + QString::number(units.size())
        + QStringLiteral(" units</p><table><thead><tr><th>Serial</th><th>Status</th><th>Mfg Date</th><th>Notes</th>"
                         "</tr></thead><tbody>");
    for (const QBSerializedUnit* unit : units) {
        const std::optional<QDateTime> made = unit->manufacturedDate();
        body += QStringLiteral("<tr>") + cell(QStringLiteral("<td class='mono'>"), esc(unit->serialNumber()))
            + cell(plain, esc(SerializedUnitStatuses::displayName(unit->status())))
            + cell(plain, made ? LocaleFormatter::shared().abbreviatedDate(*made) : QStringLiteral("—"))
            + cell(plain, esc(unit->notes())) + QStringLiteral("</tr>");
    }
    body += QStringLiteral("</tbody></table>");
    return htmlDocument(QStringLiteral("Production Report - ") + itemName, body);
}

QString PrintService::customerListHTML(const QList<QBCustomer*>& customers)
{
    const QString plain = QStringLiteral("<td>");
    QString body = QStringLiteral("<table><thead><tr><th>Name</th><th>Email</th><th>Phone</th><th>Company</th>"
                                  "<th class='text-right'>Orders</th></tr></thead><tbody>");
    for (const QBCustomer* customer : customers)
        body += QStringLiteral("<tr>") + cell(plain, esc(customer->fullName())) + cell(plain, esc(customer->email()))
            + cell(plain, esc(customer->phone())) + cell(plain, esc(customer->company()))
            + cell(QStringLiteral("<td class='text-right'>"), QString::number(customer->workOrderCount()))
            + QStringLiteral("</tr>");
    body += QStringLiteral("</tbody></table><div class='divider'></div><div><strong>Total Customers:</strong> ")
        + QString::number(customers.size()) + QStringLiteral("</div>");
    return htmlDocument(QStringLiteral("Customer List"), body);
}
