#pragma once

#include "Models/LabelElement.h"
#include "Models/LabelLibraryCategory.h"
#include "Models/LibraryDesignDef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

// The built-in label library: twenty concepts, each laid out for some of the
// library's label sizes (targetSizes()). Nothing of it is stored; the designs
// are built anew on every reading, with new ids.
//
// A layout function takes a model number and gives that concept's elements
// for it, matching the model exactly (case and blanks count), or no list at
// all for a model it does not lay out. Element boxes are fractions of the
// label; font sizes are points at the printed size.
class LabelLibraryDesigns {
public:
    using LayoutFunction = std::optional<QList<LabelElement>> (*)(QStringView model);

    struct Concept {
        QString name;
        LabelLibraryCategory category;
        // The sizes it is laid out for, in the order its designs are listed.
        QStringList models;
        LayoutFunction layoutFunc;
    };

    LabelLibraryDesigns() = delete;

    static const QList<Concept>& concepts();
    // Every concept for each of its models, in concept order and then model order.
    static QList<LibraryDesignDef> allDesigns();

    static std::optional<QList<LabelElement>> priceTag(QStringView model);
    static std::optional<QList<LabelElement>> inventoryTag(QStringView model);
    static std::optional<QList<LabelElement>> shelfLabel(QStringView model);
    static std::optional<QList<LabelElement>> smallPriceSticker(QStringView model);
    static std::optional<QList<LabelElement>> qrAssetTag(QStringView model);

    static std::optional<QList<LabelElement>> binTag(QStringView model);
    static std::optional<QList<LabelElement>> shelfEdgePrice(QStringView model);
    static std::optional<QList<LabelElement>> largeBinLabel(QStringView model);
    static std::optional<QList<LabelElement>> storageLocation(QStringView model);

    static std::optional<QList<LabelElement>> repairTag(QStringView model);
    static std::optional<QList<LabelElement>> repairIntake(QStringView model);
    static std::optional<QList<LabelElement>> customerPickup(QStringView model);

    static std::optional<QList<LabelElement>> shippingLabel(QStringView model);
    static std::optional<QList<LabelElement>> packingSlip(QStringView model);
    static std::optional<QList<LabelElement>> boxLabel(QStringView model);
    static std::optional<QList<LabelElement>> returnLabel(QStringView model);

    static std::optional<QList<LabelElement>> cableTag(QStringView model);
    static std::optional<QList<LabelElement>> componentLabel(QStringView model);
    static std::optional<QList<LabelElement>> dateSticker(QStringView model);
    static std::optional<QList<LabelElement>> serialTag(QStringView model);

private:
    // One element of one model's design; a null content is none.
    struct Row {
        const char16_t* model;
        LabelElementType type;
        const char16_t* content;
        double x;
        double y;
        double width;
        double height;
        double fontSize;
        const char16_t* fontWeight;
        const char16_t* alignment;
    };

    // The rows of `model`, in order, as new elements; none when no row is of it.
    static std::optional<QList<LabelElement>> layout(QStringView model, std::span<const Row> rows);
    // A library element: a new id, every drawing field set, no rotation, image or barcode format.
    static LabelElement el(LabelElementType type, double x, double y, double width, double height,
                           std::optional<QString> content, double fontSize, const QString& fontWeight,
                           const QString& alignment);
};
