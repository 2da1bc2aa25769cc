#include "Services/Labels/DymoImportService.h"

#include "Models/DymoLabelSize.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/Store/ModelContext.h"

namespace {

// The size of a 30333 label, which prints as two identical labels stacked.
const Decimal kDualLabelWidth(1);
const Decimal kDualLabelHeight = *Decimal::fromString(u"0.5");

QString customSizeName(double width, double height)
{
    // Not the user's locale: the name reads "2.25" in every language, like every size text.
    return QStringLiteral("Custom %1\" \u00d7 %2\"")
        .arg(QString::asprintf("%.2f", width), QString::asprintf("%.2f", height));
}

}

namespace DymoImportService {

Result<TemplateMatch> findOrCreateTemplate(const QString& modelNumber, ModelContext& context)
{
    // Deleted sizes stay out: a design linked to one would lose its size at
    // the next sync, which removes deleted records for good.
    auto descriptor = FetchDescriptor<QBLabelTemplate>();
    descriptor.sortFields = {SortField::ascendingBy(QBLabelTemplate::Name)};
    Result<QList<QBLabelTemplate*>> stored = context.fetchLive(descriptor);
    if (!stored)
        return stored.error();
    for (QBLabelTemplate* labelSize : stored.value()) {
        if (labelSize->name().contains(modelNumber))
            return TemplateMatch{labelSize, false};
    }
    const std::optional<DymoLabelSize> preset = DymoLabelSize::withModelNumber(modelNumber);
    if (!preset)
        return TemplateMatch{};
    auto* made = context.create<QBLabelTemplate>(u"Dymo " + modelNumber + u' ' + preset->name, preset->widthInches,
                                                 preset->heightInches, false);
    return TemplateMatch{made, true};
}

QBLabelTemplate* createCustomTemplate(double width, double height, ModelContext& context)
{
    const std::optional<Decimal> widthInches = Decimal::fromDouble(width);
    const std::optional<Decimal> heightInches = Decimal::fromDouble(height);
    if (!widthInches || !heightInches)
        return nullptr;
    return context.create<QBLabelTemplate>(customSizeName(width, height), *widthInches, *heightInches, false);
}

ImportedDesign createDesign(const DymoParseResult& result, const QString& name, QBLabelTemplate& labelSize,
                            ModelContext& context)
{
    ImportedDesign imported;
    QList<LabelElement> elements = result.elements;
    for (const DymoParseResult::ImageEntry& entry : result.imageDataEntries) {
        if (entry.index < 0 || entry.index >= elements.size())
            continue;
        // Numbered by element, not by picture: the element at position 2 gives "Image 3".
        auto* image = context.create<QBLabelImage>(name + u" - Image " + QString::number(entry.index + 1), entry.data);
        imported.inserted.append(image);
        elements[entry.index].imageId = image->idText();
    }
    auto* design = context.create<QBLabelDesign>(name);
    design->setLabelTemplate(&labelSize);
    design->setElements(elements);
    design->setIsDualLabel(labelSize.widthInches() == kDualLabelWidth && labelSize.heightInches() == kDualLabelHeight);
    imported.inserted.append(design);
    imported.design = design;
    return imported;
}

}
