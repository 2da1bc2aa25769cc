#include "Services/Labels/DymoImportService.h"

#include "Models/DymoLabelSize.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/Store/ModelContext.h"

#include <QCoreApplication>

namespace {

// The size of a 30333 label, which prints as two identical labels stacked.
const Decimal kDualLabelWidth(1);
const Decimal kDualLabelHeight = *Decimal::fromString(u"0.5");
// How far a side may differ and still be the same size.
constexpr double kSizeTolerance = 0.02;

QString inchesText(double inches)
{
    // Not the user's locale: "2.25" in every language, like every size text.
    return QString::asprintf("%.2f", inches);
}

QString sizeName(const QString& prefix, double width, double height)
{
    return QStringLiteral("%1 %2\" \u00d7 %3\"").arg(prefix, inchesText(width), inchesText(height));
}

// Within the tolerance of `wanted`, or below it when `orSmaller`.
bool sideFits(double side, double wanted, bool orSmaller)
{
    return side <= wanted * (1 + kSizeTolerance) && (orSmaller || side >= wanted * (1 - kSizeTolerance));
}

// A printable area lies inside its paper, smaller by the printer's
// margins; a label laid out the other way round has it turned.
bool areaFits(const DymoParseResult& result, const DymoLabelSize& paper)
{
    const double width = paper.widthInches.toDouble();
    const double height = paper.heightInches.toDouble();
    const auto within = [&](double across, double down) {
        return sideFits(result.printableWidth, across, true) && sideFits(result.printableHeight, down, true);
    };
    return within(width, height) || within(height, width);
}

bool sizeFits(const QBLabelTemplate& labelSize, double width, double height)
{
    return sideFits(labelSize.widthInches().toDouble(), width, false)
        && sideFits(labelSize.heightInches().toDouble(), height, false);
}

// Deleted sizes stay out: a design linked to one would lose its size at
// the next sync, which removes deleted records for good.
Result<QList<QBLabelTemplate*>> liveLabelSizes(ModelContext& context)
{
    auto descriptor = FetchDescriptor<QBLabelTemplate>();
    descriptor.sortFields = {SortField::ascendingBy(QBLabelTemplate::Name)};
    return context.fetchLive(descriptor);
}

QString ownSizeNote(const DymoParseResult& result, const DymoLabelSize& preset)
{
    return QCoreApplication::translate("DymoImportService",
                                       "The file's printable area (%1\" × %2\") is larger than a %3 label (%4\" × "
                                       "%5\"), so the design keeps the file's own size.")
        .arg(inchesText(result.printableWidth), inchesText(result.printableHeight), preset.modelNumber,
             preset.widthInches.toString(), preset.heightInches.toString());
}

// A live size of the model with the file's printable size, else a new one
// named after the label.
Result<DymoImportService::LabelSizeChoice> fileOwnSize(const DymoParseResult& result, const DymoLabelSize& preset,
                                                       ModelContext& context)
{
    const Result<QList<QBLabelTemplate*>> stored = liveLabelSizes(context);
    if (!stored)
        return stored.error();
    const QString note = ownSizeNote(result, preset);
    for (QBLabelTemplate* labelSize : stored.value()) {
        if (labelSize->name().contains(preset.modelNumber)
            && sizeFits(*labelSize, result.printableWidth, result.printableHeight))
            return DymoImportService::LabelSizeChoice{labelSize, false, note};
    }
    const std::optional<Decimal> width = Decimal::fromDouble(result.printableWidth);
    const std::optional<Decimal> height = Decimal::fromDouble(result.printableHeight);
    if (!width || !height)
        return DymoImportService::LabelSizeChoice{};
    const QString label = result.labelName.trimmed();
    auto* made = context.create<QBLabelTemplate>(
        sizeName(label.isEmpty() ? QStringLiteral("Custom") : label, result.printableWidth, result.printableHeight),
        *width, *height, false);
    return DymoImportService::LabelSizeChoice{made, true, note};
}

}

namespace DymoImportService {

Result<TemplateMatch> findOrCreateTemplate(const QString& modelNumber, ModelContext& context)
{
    Result<QList<QBLabelTemplate*>> stored = liveLabelSizes(context);
    if (!stored)
        return stored.error();
    const std::optional<DymoLabelSize> preset = DymoLabelSize::withModelNumber(modelNumber);
    for (QBLabelTemplate* labelSize : stored.value()) {
        // A size made for a file of this model but of its own size is no size of the model.
        if (labelSize->name().contains(modelNumber)
            && (!preset || sizeFits(*labelSize, preset->widthInches.toDouble(), preset->heightInches.toDouble())))
            return TemplateMatch{labelSize, false};
    }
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
    return context.create<QBLabelTemplate>(sizeName(QStringLiteral("Custom"), width, height), *widthInches,
                                           *heightInches, false);
}

Result<LabelSizeChoice> chooseLabelSize(const DymoParseResult& result, ModelContext& context)
{
    if (const std::optional<QString>& model = result.modelNumber) {
        const std::optional<DymoLabelSize> preset = DymoLabelSize::withModelNumber(*model);
        if (preset && !areaFits(result, *preset))
            return fileOwnSize(result, *preset, context);
        const Result<TemplateMatch> match = findOrCreateTemplate(*model, context);
        if (!match)
            return match.error();
        if (match.value().labelSize)
            return LabelSizeChoice{match.value().labelSize, match.value().inserted, std::nullopt};
    }
    QBLabelTemplate* custom = createCustomTemplate(result.printableWidth, result.printableHeight, context);
    return LabelSizeChoice{custom, custom != nullptr, std::nullopt};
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
