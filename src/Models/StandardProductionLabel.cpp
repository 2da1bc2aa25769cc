/*
 * Holds the built-in production labels as data and turns an entry into a label design. A caller
 * takes the entries from all(), picks a stored size for one with sizeAmong(), and passes that size
 * to makeDesign(). The resulting design carries the entry's layout, category tag and built-in
 * identity. Nothing here touches a store, so inserting the design is left to the caller.
 */
#include "Models/StandardProductionLabel.h"

#include "Models/BuiltInRecords.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Builds a centred text element. The content is kept as given, so a name in double braces stays a
// placeholder in the design.
LabelElement productionText(double x, double y, double width, double height, const char16_t* content,
                            double fontSize, const char16_t* weight)
{
    LabelElement element;
    element.type = LabelElementType::Text;
    element.x = x;
    element.y = y;
    element.width = width;
    element.height = height;
    element.content = QString::fromUtf16(content);
    element.fontSize = fontSize;
    element.fontWeight = QString::fromUtf16(weight);
    element.alignment = QStringLiteral("center");
    return element;
}

// Builds an element with only a type and a frame, for pictures and lines; everything else keeps
// LabelElement's defaults.
LabelElement productionShape(LabelElementType type, double x, double y, double width, double height)
{
    LabelElement element;
    element.type = type;
    element.x = x;
    element.y = y;
    element.width = width;
    element.height = height;
    return element;
}

}

// Positions and sizes are fractions of the label; font sizes are points.
QList<StandardProductionLabel> StandardProductionLabel::all()
{
    // Rows are laid out by hand, each starting at or below the end of the one before. In Quality
    // Control the tops are 0.05, 0.35, 0.55 and 0.75 with heights 0.3, 0.2, 0.2 and 0.2, so the
    // last row ends at 0.95 and leaves a 0.05 margin.
    return {
        {u"Box Logo"_s, u"30256"_s, u"box_logo"_s, false,
         {productionShape(LabelElementType::Image, 0.1, 0.05, 0.8, 0.6),
          productionText(0.1, 0.7, 0.8, 0.25, u"{{product_name}}", 14, u"bold")}},
        {u"Box Label"_s, u"30258"_s, u"box_label"_s, false,
         {productionText(0.05, 0.05, 0.9, 0.3, u"{{product_name}}", 14, u"bold"),
          productionText(0.05, 0.35, 0.9, 0.2, u"{{serial_number}}", 12, u"regular"),
          productionText(0.05, 0.55, 0.9, 0.15, u"{{mfg_date}}", 10, u"regular"),
          productionText(0.05, 0.75, 0.9, 0.2, u"{{business_name}}", 10, u"regular")}},
        {u"Serial Number (Dual)"_s, u"30333"_s, u"serial_dual"_s, true,
         {productionText(0.05, 0.1, 0.9, 0.8, u"{{serial_number}}", 10, u"bold")}},
        {u"Pedal Sign-Off"_s, u"30334"_s, u"sign_off"_s, false,
         {productionText(0.05, 0.05, 0.9, 0.3, u"SIGN-OFF", 12, u"bold"),
          productionText(0.05, 0.35, 0.9, 0.25, u"{{serial_number}}", 10, u"regular"),
          productionText(0.05, 0.6, 0.9, 0.15, u"{{mfg_date}}", 9, u"regular"),
          productionShape(LabelElementType::Line, 0.1, 0.8, 0.8, 0.02)}},
        {u"Quality Control"_s, u"30334"_s, u"qc"_s, false,
         {productionText(0.05, 0.05, 0.9, 0.3, u"QC PASS", 12, u"bold"),
          productionText(0.05, 0.35, 0.9, 0.2, u"{{product_name}}", 9, u"regular"),
          productionText(0.05, 0.55, 0.9, 0.2, u"{{serial_number}}", 10, u"regular"),
          productionText(0.05, 0.75, 0.9, 0.2, u"{{mfg_date}}", 9, u"regular")}},
    };
}

QBLabelTemplate* StandardProductionLabel::sizeAmong(const QList<QBLabelTemplate*>& sizes) const
{
    const auto found = std::find_if(sizes.cbegin(), sizes.cend(), [this](const QBLabelTemplate* size) {
        // A substring test, so a size name may carry more text around the number.
        return size->name().contains(modelNumber);
    });
    return found == sizes.cend() ? nullptr : *found;
}

QString StandardProductionLabel::builtInId() const
{
    // The category tag tells entries apart where the model number cannot: sign_off and qc both use
    // 30334. Changing a tag therefore changes the identity asked for.
    return BuiltInRecords::identity(BuiltInRecords::Family::ProductionLabel, categoryTag);
}

// The caller owns the returned design; `size` is only linked.
std::unique_ptr<QBLabelDesign> StandardProductionLabel::makeDesign(QBLabelTemplate* size) const
{
    auto design = std::make_unique<QBLabelDesign>(name);
    design->setIsProductionLabel(true);
    design->setIsDualLabel(isDualLabel);
    design->setCategoryTag(categoryTag);
    design->setLabelTemplate(size);
    design->setElements(elements);
    design->setBuiltInId(builtInId());
    return design;
}
