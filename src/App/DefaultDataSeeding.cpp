#include "App/DefaultDataSeeding.h"

#include "Models/QBEmailTemplate.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSeeding, "com.marrowindgear.quenbridge.DefaultDataSeeding")

namespace {

struct ProductionDesign {
    const char16_t* name;
    const char16_t* sizeCode;
    const char16_t* categoryTag;
    bool isDualLabel;
    QList<LabelElement> elements;
};

LabelElement text(double x, double y, double width, double height, const char16_t* content,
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

LabelElement shape(LabelElementType type, double x, double y, double width, double height)
{
    LabelElement element;
    element.type = type;
    element.x = x;
    element.y = y;
    element.width = width;
    element.height = height;
    return element;
}

// Positions and sizes are fractions of the label; font sizes are points.
QList<ProductionDesign> productionDesigns()
{
    return {
        {u"Box Logo", u"30256", u"box_logo", false,
         {shape(LabelElementType::Image, 0.1, 0.05, 0.8, 0.6),
          text(0.1, 0.7, 0.8, 0.25, u"{{product_name}}", 14, u"bold")}},
        {u"Box Label", u"30258", u"box_label", false,
         {text(0.05, 0.05, 0.9, 0.3, u"{{product_name}}", 14, u"bold"),
          text(0.05, 0.35, 0.9, 0.2, u"{{serial_number}}", 12, u"regular"),
          text(0.05, 0.55, 0.9, 0.15, u"{{mfg_date}}", 10, u"regular"),
          text(0.05, 0.75, 0.9, 0.2, u"{{business_name}}", 10, u"regular")}},
        {u"Serial Number (Dual)", u"30333", u"serial_dual", true,
         {text(0.05, 0.1, 0.9, 0.8, u"{{serial_number}}", 10, u"bold")}},
        {u"Pedal Sign-Off", u"30334", u"sign_off", false,
         {text(0.05, 0.05, 0.9, 0.3, u"SIGN-OFF", 12, u"bold"),
          text(0.05, 0.35, 0.9, 0.25, u"{{serial_number}}", 10, u"regular"),
          text(0.05, 0.6, 0.9, 0.15, u"{{mfg_date}}", 9, u"regular"),
          shape(LabelElementType::Line, 0.1, 0.8, 0.8, 0.02)}},
        {u"Quality Control", u"30334", u"qc", false,
         {text(0.05, 0.05, 0.9, 0.3, u"QC PASS", 12, u"bold"),
          text(0.05, 0.35, 0.9, 0.2, u"{{product_name}}", 9, u"regular"),
          text(0.05, 0.55, 0.9, 0.2, u"{{serial_number}}", 10, u"regular"),
          text(0.05, 0.75, 0.9, 0.2, u"{{mfg_date}}", 9, u"regular")}},
    };
}

// Whether the type holds nothing at all, soft-deleted records included. A
// failed read is no answer: the group is then left alone.
template <typename T>
bool isEmpty(ModelContext& context, const FetchDescriptor<T>& descriptor = {})
{
    auto count = context.fetchCount<T>(descriptor);
    if (!count) {
        qCWarning(lcSeeding) << "Not seeding" << T::entity().name() << "; it could not be read:"
                             << count.error().message;
        return false;
    }
    return count.value() == 0;
}

template <typename T>
void insertAll(ModelContext& context, std::vector<std::unique_ptr<T>> records)
{
    for (auto& record : records)
        context.insert(std::move(record));
}

void save(ModelContext& context)
{
    // Seeding runs as the window appears and must not hold it back: a save
    // that would wait (for the store's check, for another program's write
    // lock) or fails keeps the inserts pending; the next save writes them.
    if (auto saved = context.saveWithoutWaiting(); !saved)
        qCWarning(lcSeeding) << "Saving the default data failed:" << saved.error().message;
}

void seedProductionDesigns(ModelContext& context)
{
    if (!isEmpty(context, FetchDescriptor<QBLabelDesign>::where(
                              {FieldCondition::equal(QBLabelDesign::IsProductionLabel, true)})))
        return;
    auto sizes = context.fetch<QBLabelTemplate>();
    if (!sizes || sizes.value().isEmpty())
        return;
    for (const ProductionDesign& definition : productionDesigns()) {
        auto* design = context.create<QBLabelDesign>(QString::fromUtf16(definition.name));
        design->setIsProductionLabel(true);
        design->setIsDualLabel(definition.isDualLabel);
        design->setCategoryTag(QString::fromUtf16(definition.categoryTag));
        const QString code = QString::fromUtf16(definition.sizeCode);
        const auto size = std::find_if(sizes.value().cbegin(), sizes.value().cend(),
                                       [&](const QBLabelTemplate* t) { return t->name().contains(code); });
        if (size != sizes.value().cend())
            design->setLabelTemplate(*size);
        design->setElements(definition.elements);
    }
    save(context);
}

}

void seedDefaultsIfNeeded(ModelContext& context)
{
    if (isEmpty<QBLabelTemplate>(context)) {
        insertAll(context, QBLabelTemplate::defaultTemplates());
        save(context);
    }
    seedProductionDesigns(context);
    if (isEmpty<QBEmailTemplate>(context)) {
        insertAll(context, QBEmailTemplate::defaultTemplates());
        save(context);
    }
    if (isEmpty<QBProgressTag>(context)) {
        insertAll(context, QBProgressTag::defaultTags());
        save(context);
    }
}
