// The reports of the inventory, production, cost-of-goods and customer screens.
#include "Services/Printing/PrintService.h"

#include "Models/InventoryTransactionType.h"
#include "Models/QBCategory.h"
#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBInventoryTransaction.h"
#include "Models/QBSerializedUnit.h"
#include "Models/SerializedUnitStatus.h"
#include "Platform/Decimal.h"
#include "Platform/LocaleFormatter.h"

#include <algorithm>

namespace {

QString money(const Decimal& amount, const QString& currencyCode = QStringLiteral("USD"))
{
    return LocaleFormatter::shared().currencyOrGeneric(amount, currencyCode);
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

QString PrintService::cogsReportHTML(const Decimal& revenue, const Decimal& cogs, const Decimal& profit, double margin,
                                     const QList<QBInventoryTransaction*>& transactions, const QString& currencyCode)
{
    const QString summaryEnd = QStringLiteral("</div></div>");
    QString body = QStringLiteral("<div class='grid'>")
        + QStringLiteral("<div class='grid-item'><div class='field-label'>Revenue</div>"
                         "<div class='field-value' style='color:green'>")
        + money(revenue, currencyCode) + summaryEnd
        + QStringLiteral("<div class='grid-item'><div class='field-label'>COGS</div>"
                         "<div class='field-value' style='color:red'>")
        + money(cogs, currencyCode) + summaryEnd
        + QStringLiteral("<div class='grid-item'><div class='field-label'>Gross Profit</div><div class='field-value'>")
        + money(profit, currencyCode) + summaryEnd
        + QStringLiteral("<div class='grid-item'><div class='field-label'>Gross Margin</div><div class='field-value'>")
        + QString::asprintf("%.1f%%", margin) + summaryEnd + QStringLiteral("</div>")
        + QStringLiteral("<h2>Transactions</h2><table><thead><tr><th>Date</th><th>Type</th><th>Item</th>"
                         "<th class='text-right'>Qty</th><th class='text-right'>Unit Cost</th>"
                         "<th class='text-right'>Total</th></tr></thead><tbody>");

    QList<QBInventoryTransaction*> newestFirst = transactions;
    std::stable_sort(newestFirst.begin(), newestFirst.end(), [](const auto* left, const auto* right) {
        return left->transactionDate() > right->transactionDate();
    });
    const QString plain = QStringLiteral("<td>");
    const QString numeric = QStringLiteral("<td class='text-right mono'>");
    for (const QBInventoryTransaction* transaction : newestFirst) {
        const QBInventoryItem* item = transaction->item();
        body += QStringLiteral("<tr>")
            + cell(plain, LocaleFormatter::shared().abbreviatedDate(transaction->transactionDate()))
            + cell(plain, esc(InventoryTransactionTypes::displayName(transaction->transactionType())))
            + cell(plain, esc(item ? std::optional<QString>(item->name()) : std::nullopt))
            + cell(numeric, QString::number(transaction->signedQuantity()))
            + cell(numeric, money(transaction->unitCost(), currencyCode))
            + cell(numeric, money(transaction->totalCost(), currencyCode))
            + QStringLiteral("</tr>");
    }
    body += QStringLiteral("</tbody></table>");
    return htmlDocument(QStringLiteral("COGS Report"), body);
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
