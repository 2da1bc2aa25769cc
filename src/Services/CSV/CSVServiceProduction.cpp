#include "Services/CSV/CSVService.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/DayText.h"
#include "Platform/UserInput.h"

#include <algorithm>

namespace {

// Serials in plain text order: code point by code point after
// normalisation, case-sensitive and not numeric, so "10" sorts before "9"
// and "Z" before "a".
struct SortedUnit {
    QList<uint> key;
    const QBSerializedUnit* unit;
};

QList<SortedUnit> liveUnitsBySerial(const QBInventoryItem& item)
{
    QList<SortedUnit> units;
    for (const QBSerializedUnit* unit : item.serializedUnits()) {
        if (unit->syncStatus() != SyncStatus::Deleted)
            units.append({UserInput::canonical(unit->serialNumber()).toUcs4(), unit});
    }
    std::stable_sort(units.begin(), units.end(),
                     [](const SortedUnit& a, const SortedUnit& b) { return a.key < b.key; });
    return units;
}

std::optional<QString> customerCell(const QBSerializedUnit& unit)
{
    if (const QBCustomer* customer = unit.customer())
        return customer->fullName();
    return unit.customerName();
}

std::optional<QString> fieldValue(const QBSerializedUnit& unit, const QBProductionField* field)
{
    for (const QBProductionFieldValue* value : unit.fieldValues()) {
        if (value->field() == field)
            return value->value();
    }
    return std::nullopt;
}

}

QString CSVService::exportProduction(const QList<QBInventoryItem*>& items,
                                     const QList<QBProductionField*>& productionFields)
{
    QList<QBProductionField*> fields = productionFields;
    std::stable_sort(fields.begin(), fields.end(), [](const QBProductionField* a, const QBProductionField* b) {
        return a->sortOrder() < b->sortOrder();
    });
    const QChar comma = u',';
    QString text = QStringLiteral("Item SKU,Item Name,Serial Number,Status,Color,Dealer,Customer,Mfg Date,Revision");
    for (const QBProductionField* field : fields)
        text += comma + esc(field->name());
    text += u'\n';

    for (const QBInventoryItem* item : items) {
        const QString itemCells = esc(item->sku()) + comma + esc(item->name());
        for (const SortedUnit& sorted : liveUnitsBySerial(*item)) {
            const QBSerializedUnit& unit = *sorted.unit;
            const auto made = unit.manufacturedDate();
            text += itemCells + comma + esc(unit.serialNumber()) + comma +
                    esc(SerializedUnitStatuses::displayName(unit.status())) + comma + esc(unit.itemColor()) + comma +
                    esc(unit.dealerName()) + comma + esc(customerCell(unit)) + comma +
                    esc(made ? std::optional(DayText::format(made->toLocalTime().date())) : std::nullopt) + comma +
                    esc(unit.revision());
            for (const QBProductionField* field : fields)
                text += comma + esc(fieldValue(unit, field));
            text += u'\n';
        }
    }
    return text;
}

QString CSVService::productionTemplate()
{
    return QStringLiteral("Item SKU,Item Name,Serial Number,Status,Color,Manufactured Date,Notes,Dealer,Customer,"
                          "Revision\n");
}
