#include "Views/Settings/Labels/LabelDesignerSamples.h"

#include "Models/LabelPlaceholder.h"

namespace {

constexpr auto kCanvasSamples = makeRawEnum<LabelPlaceholder>({
    {LabelPlaceholder::WoTitle, u"Guitar Pickup Install"},
    {LabelPlaceholder::WoId, u"WO-0042"},
    {LabelPlaceholder::CustomerName, u"Sample Customer"},
    {LabelPlaceholder::DueDate, u"Feb 20, 2026"},
    {LabelPlaceholder::Status, u"In Progress"},
    {LabelPlaceholder::BusinessName, u"Quenbridge"},
    {LabelPlaceholder::ItemName, u"Sample Item"},
    {LabelPlaceholder::ItemSku, u"PICK-001"},
    {LabelPlaceholder::SerialNumber, u"SN-00001"},
    {LabelPlaceholder::SalePrice, u"$49.99"},
    {LabelPlaceholder::UnitCost, u"$24.50"},
    {LabelPlaceholder::Quantity, u"12"},
    {LabelPlaceholder::Location, u"Shelf A-3"},
    {LabelPlaceholder::CategoryName, u"Pickups"},
    {LabelPlaceholder::BarcodeValue, u"012345678901"},
    {LabelPlaceholder::ReorderPoint, u"5"},
    {LabelPlaceholder::ItemDescription, u"Single-coil pickup"},
    {LabelPlaceholder::DateToday, u"Mar 17, 2026"},
    {LabelPlaceholder::ProductName, u"Sample Product"},
    {LabelPlaceholder::MfgDate, u"Feb 15, 2026"},
    {LabelPlaceholder::Revision, u"Rev A"},
});

}

namespace LabelDesignerSamples {

QString resolvePlaceholders(const QString& text)
{
    return LabelPlaceholders::withSamples(text, kCanvasSamples);
}

QMap<QString, QString> fields()
{
    QMap<QString, QString> samples;
    for (const LabelPlaceholder placeholder : kLabelPlaceholders.allCases())
        samples.insert(kLabelPlaceholders.raw(placeholder), kCanvasSamples.raw(placeholder));
    return samples;
}

}
