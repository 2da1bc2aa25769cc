/*
 * Builds the label library by pairing each concept with the label models it is meant for.
 * allDesigns() asks the concept's layout function for the elements on each model and keeps the
 * pairs that have a layout. layout() picks the rows for one model out of a table, and el() turns
 * each row into an element with a fresh id.
 */
#include "Models/LabelLibraryDesigns.h"

#include <initializer_list>

namespace {

// Copies each view into a QString of its own, so the concept table does not depend on the lifetime
// of the views.
QStringList libraryModels(std::initializer_list<QStringView> models)
{
    QStringList list;
    for (QStringView model : models)
        list.append(model.toString());
    return list;
}

}

const QList<LabelLibraryDesigns::Concept>& LabelLibraryDesigns::concepts()
{
    using enum LabelLibraryCategory;
    // Built once, on first use. Each entry holds a name, a category, the models to try and the
    // function that lays them out. The order of entries, and of models within an entry, is the
    // order of the designs that allDesigns() returns.
    static const QList<Concept> all = {
        {QStringLiteral("Price Tag"), Inventory,
         libraryModels({u"30332", u"30334", u"30336", u"30252", u"30346", u"30258", u"30373"}), &priceTag},
        {QStringLiteral("Inventory Tag"), Inventory,
         libraryModels({u"30334", u"30336", u"30252", u"30258", u"30256"}), &inventoryTag},
        {QStringLiteral("Shelf Label"), Inventory, libraryModels({u"30334", u"30336", u"30252", u"30346"}),
         &shelfLabel},
        {QStringLiteral("Small Price Sticker"), Inventory, libraryModels({u"30332", u"30333"}), &smallPriceSticker},
        {QStringLiteral("QR Asset Tag"), Inventory, libraryModels({u"30332", u"30258"}), &qrAssetTag},
        {QStringLiteral("Bin Tag"), Warehouse, libraryModels({u"30334", u"30336", u"30252", u"30258", u"30256"}),
         &binTag},
        {QStringLiteral("Shelf Edge Price"), Warehouse, libraryModels({u"30346", u"30299"}), &shelfEdgePrice},
        {QStringLiteral("Large Bin Label"), Warehouse, libraryModels({u"30258", u"30256", u"1744907"}),
         &largeBinLabel},
        {QStringLiteral("Storage Location"), Warehouse, libraryModels({u"30334", u"30336", u"30258"}),
         &storageLocation},
        {QStringLiteral("Repair Tag"), Repair, libraryModels({u"30334", u"30336", u"30252"}), &repairTag},
        {QStringLiteral("Repair Intake"), Repair, libraryModels({u"30258", u"30256", u"1744907"}), &repairIntake},
        {QStringLiteral("Customer Pickup"), Repair, libraryModels({u"30334", u"30252", u"30256"}), &customerPickup},
        {QStringLiteral("Shipping Label"), Shipping, libraryModels({u"30256", u"1744907"}), &shippingLabel},
        {QStringLiteral("Packing Slip"), Shipping, libraryModels({u"30252", u"30256", u"1744907"}), &packingSlip},
        {QStringLiteral("Box Label"), Shipping, libraryModels({u"30258", u"30256"}), &boxLabel},
        {QStringLiteral("Return Label"), Shipping, libraryModels({u"30252", u"30256", u"1744907"}), &returnLabel},
        {QStringLiteral("Cable Tag"), Specialty, libraryModels({u"30299"}), &cableTag},
        {QStringLiteral("Component Label"), Specialty, libraryModels({u"30333", u"30336", u"30346", u"30299"}),
         &componentLabel},
        {QStringLiteral("Date Sticker"), Specialty, libraryModels({u"30332", u"30333"}), &dateSticker},
        {QStringLiteral("Serial Tag"), Specialty,
         libraryModels({u"30332", u"30333", u"30334", u"30336", u"30252", u"30299"}), &serialTag},
    };
    return all;
}

QList<LibraryDesignDef> LabelLibraryDesigns::allDesigns()
{
    // Every call builds the list anew with new ids for designs and elements. Keep one result when
    // ids have to match between uses.
    QList<LibraryDesignDef> designs;
    for (const Concept& entry : concepts()) {
        for (const QString& model : entry.models) {
            // Listing a model in a concept is not enough: if its layout function returns none for
            // that model, the pair is skipped without notice. "Price Tag" names seven models and
            // so gives at most seven designs.
            std::optional<QList<LabelElement>> elements = entry.layoutFunc(model);
            if (!elements)
                continue;
            // "30333" is the two-up 1 × 0.5 inch stock.
            designs.append({QUuid::createUuid(), entry.name, model, entry.category, model == u"30333",
                            std::move(*elements)});
        }
    }
    return designs;
}

std::optional<QList<LabelElement>> LabelLibraryDesigns::layout(QStringView model, std::span<const Row> rows)
{
    // Stays empty until a row matches, which lets the caller tell a model without a layout from
    // one that has elements. A list that is returned holds at least one element.
    std::optional<QList<LabelElement>> elements;
    for (const Row& row : rows) {
        // One table can hold the rows of several models. Matching rows keep their table order,
        // which becomes the order of the elements.
        if (model != QStringView(row.model))
            continue;
        if (!elements)
            elements.emplace();
        std::optional<QString> content;
        // A null pointer means no content at all, while a pointer to an empty literal gives
        // content that is present but empty.
        if (row.content)
            content = QString::fromUtf16(row.content);
        elements->append(el(row.type, row.x, row.y, row.width, row.height, std::move(content), row.fontSize,
                            QString::fromUtf16(row.fontWeight), QString::fromUtf16(row.alignment)));
    }
    return elements;
}

LabelElement LabelLibraryDesigns::el(LabelElementType type, double x, double y, double width, double height,
                                     std::optional<QString> content, double fontSize, const QString& fontWeight,
                                     const QString& alignment)
{
    // Font size, weight and alignment are set for every type, even those that do not use them.
    // Rotation, image id and barcode format keep their empty defaults.
    return {.id = QUuid::createUuid(), .type = type, .x = x, .y = y, .width = width, .height = height,
            .content = std::move(content), .fontSize = fontSize, .fontWeight = fontWeight, .alignment = alignment};
}
