#include "Views/Settings/Labels/LabelLibraryModel.h"

#include "Models/DymoLabelSize.h"
#include "Models/LabelLibraryDesigns.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/TargetSize.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Settings/Labels/LabelLibraryTexts.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/SaveFeedback.h"

#include <algorithm>

namespace {

template <typename T>
QList<T*> libraryLiveByName(ModelContext& context, int nameField)
{
    QList<T*> records = LiveQuery::read<T>(context, {SortField::ascendingBy(nameField)});
    NameOrder::sortByCodePoints(records, &T::name);
    return records;
}

QSet<QString> libraryNamesOf(const QList<QBLabelDesign*>& designs)
{
    QSet<QString> names;
    for (const QBLabelDesign* design : designs)
        names.insert(design->name());
    return names;
}

// The preset of a model number: the Dymo catalogue first, then other makers' stock.
std::optional<DymoLabelSize> libraryPresetFor(const QString& model)
{
    if (std::optional<DymoLabelSize> preset = DymoLabelSize::withModelNumber(model))
        return preset;
    for (const DymoLabelSize& preset : DymoLabelSize::otherSizes()) {
        if (preset.modelNumber == model)
            return preset;
    }
    return std::nullopt;
}

QString checkmarkSymbol()
{
    return QStringLiteral("checkmark.circle.fill");
}

}

LabelLibraryModel::LabelLibraryModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts), m_library(LabelLibraryDesigns::allDesigns())
{
    connect(&m_context, &ModelContext::objectsDidChange, this, [this](const ChangeSet& changes) {
        if (changes.touches(QBLabelDesign::entity()))
            reloadDesigns();
    });
    reloadDesigns();
}

void LabelLibraryModel::reloadDesigns()
{
    m_designs = libraryLiveByName<QBLabelDesign>(m_context, QBLabelDesign::Name);
    m_designNames = libraryNamesOf(m_designs);
    Q_EMIT designsChanged();
}

QList<LibraryDesignDef> LabelLibraryModel::designs() const
{
    QList<LibraryDesignDef> shown;
    for (const LibraryDesignDef& definition : m_library) {
        if (definition.category == m_category)
            shown.append(definition);
    }
    return shown;
}

QStringList LabelLibraryModel::conceptsInCategory() const
{
    QStringList names;
    for (const LibraryDesignDef& definition : designs()) {
        if (!names.contains(definition.conceptName))
            names.append(definition.conceptName);
    }
    return names;
}

int LabelLibraryModel::conceptCount()
{
    return int(LabelLibraryDesigns::concepts().size());
}

void LabelLibraryModel::setSelectedCategory(LabelLibraryCategory category)
{
    if (m_category == category)
        return;
    m_category = category;
    Q_EMIT selectedCategoryChanged();
}

bool LabelLibraryModel::isLoaded(const LibraryDesignDef& definition) const
{
    return m_designNames.contains(definition.displayName());
}

int LabelLibraryModel::countUnloaded(const QList<LibraryDesignDef>& definitions) const
{
    return int(std::count_if(definitions.begin(), definitions.end(),
                             [this](const LibraryDesignDef& definition) { return !isLoaded(definition); }));
}

int LabelLibraryModel::unloadedCount() const
{
    return countUnloaded(m_library);
}

int LabelLibraryModel::unloadedInCategory() const
{
    return countUnloaded(designs());
}

QBLabelDesign* LabelLibraryModel::adoptedDesign(const LibraryDesignDef& definition) const
{
    const QString name = definition.displayName();
    for (QBLabelDesign* design : m_designs) {
        if (design->name() == name)
            return design;
    }
    return nullptr;
}

QString LabelLibraryModel::summaryText() const
{
    return tr("%1 pre-built designs across %2 concepts").arg(m_library.size()).arg(conceptCount());
}

QString LabelLibraryModel::loadAllText() const
{
    return tr("Load All (%1)").arg(unloadedCount());
}

QString LabelLibraryModel::loadCategoryText() const
{
    return tr("Load %1 (%2)").arg(LabelLibraryTexts::categoryTitle(m_category)).arg(unloadedInCategory());
}

LabelLibraryModel::Run LabelLibraryModel::startRun()
{
    // Read afresh: what this turn of the event loop changed is not in the lists yet.
    return {libraryLiveByName<QBLabelTemplate>(m_context, QBLabelTemplate::Name),
            libraryNamesOf(libraryLiveByName<QBLabelDesign>(m_context, QBLabelDesign::Name)),
            {},
            {}};
}

void LabelLibraryModel::adopt(const LibraryDesignDef& definition, Run& run)
{
    QBLabelTemplate* labelSize = findOrCreateTemplate(definition.templateModel, run);
    auto* design = m_context.create<QBLabelDesign>(definition.displayName());
    design->setLabelTemplate(labelSize);
    design->setElements(definition.elements);
    design->setIsProductionLabel(false);
    design->setIsDualLabel(definition.isDual);
    design->setCategoryTag(LabelLibraryCategories::categoryTag(definition.category));
    run.designs.append(design);
    run.loaded.insert(design->name());
}

QBLabelTemplate* LabelLibraryModel::findOrCreateTemplate(const QString& model, Run& run)
{
    const auto sizeOf = [&](const Decimal& width, const Decimal& height) -> QBLabelTemplate* {
        for (QBLabelTemplate* labelSize : run.sizes) {
            if (labelSize->widthInches() == width && labelSize->heightInches() == height)
                return labelSize;
        }
        return nullptr;
    };
    const auto make = [&](const QString& name, const Decimal& width, const Decimal& height, bool builtIn) {
        auto* made = m_context.create<QBLabelTemplate>(name, width, height, builtIn);
        run.sizes.append(made);
        run.madeSizes.append(made);
        return made;
    };
    if (const std::optional<TargetSize> target = targetSize(model)) {
        if (QBLabelTemplate* found = sizeOf(target->widthInches, target->heightInches))
            return found;
        const std::optional<DymoLabelSize> preset = libraryPresetFor(model);
        // The library's own size, even where the preset's differs.
        return make(preset ? preset->displayName() : u"Dymo " + model, target->widthInches, target->heightInches,
                    true);
    }
    if (const std::optional<DymoLabelSize> preset = DymoLabelSize::withModelNumber(model)) {
        if (QBLabelTemplate* found = sizeOf(preset->widthInches, preset->heightInches))
            return found;
        return make(preset->displayName(), preset->widthInches, preset->heightInches, true);
    }
    return make(u"Unknown " + model, *Decimal::fromString(u"2.25"), *Decimal::fromString(u"1.25"), false);
}

bool LabelLibraryModel::save(const Run& run)
{
    QList<PersistentModel*> inserted(run.designs.begin(), run.designs.end());
    for (QBLabelTemplate* made : run.madeSizes)
        inserted.append(made);
    return SaveFeedback::save(m_context, inserted, {}, m_toasts);
}

std::optional<qsizetype> LabelLibraryModel::adoptEach(const std::function<bool(const LibraryDesignDef&)>& taken)
{
    Run run = startRun();
    QList<const LibraryDesignDef*> pending;
    for (const LibraryDesignDef& definition : m_library) {
        if (taken(definition) && !run.loaded.contains(definition.displayName()))
            pending.append(&definition);
    }
    if (pending.isEmpty())
        return 0;
    for (const LibraryDesignDef* definition : pending) {
        if (!run.loaded.contains(definition->displayName()))
            adopt(*definition, run);
    }
    if (!save(run))
        return std::nullopt;
    return pending.size();
}

void LabelLibraryModel::loadDesign(const LibraryDesignDef& definition)
{
    const QString name = definition.displayName();
    const std::optional<qsizetype> taken =
        adoptEach([&](const LibraryDesignDef& candidate) { return candidate.displayName() == name; });
    if (taken && *taken > 0)
        m_toasts.show(tr("Loaded %1").arg(LabelLibraryTexts::shownName(definition)), checkmarkSymbol(), ToastStyle::Success);
}

void LabelLibraryModel::loadAll()
{
    if (const std::optional<qsizetype> taken = adoptEach([](const LibraryDesignDef&) { return true; }))
        m_toasts.show(tr("Loaded %1 designs").arg(*taken), checkmarkSymbol(), ToastStyle::Success);
}

void LabelLibraryModel::loadCategory(LabelLibraryCategory category)
{
    const std::optional<qsizetype> taken =
        adoptEach([category](const LibraryDesignDef& definition) { return definition.category == category; });
    if (taken) {
        m_toasts.show(tr("Loaded %1 %2 designs").arg(*taken).arg(LabelLibraryTexts::categoryTitle(category)),
                      checkmarkSymbol(), ToastStyle::Success);
    }
}

QBLabelDesign* LabelLibraryModel::duplicateDesign(QBLabelDesign& design)
{
    QBLabelDesign* copy = design.insertCopy(m_context);
    if (!SaveFeedback::save(m_context, {copy}, {}, m_toasts))
        return nullptr;
    setShowingDesigner(copy);
    return copy;
}

void LabelLibraryModel::editAdopted(const LibraryDesignDef& definition)
{
    if (QBLabelDesign* design = adoptedDesign(definition))
        setShowingDesigner(design);
}

void LabelLibraryModel::duplicateAdopted(const LibraryDesignDef& definition)
{
    if (QBLabelDesign* design = adoptedDesign(definition))
        duplicateDesign(*design);
}

void LabelLibraryModel::setShowingDesigner(QBLabelDesign* design)
{
    if (m_showingDesigner == design)
        return;
    m_showingDesigner = design;
    Q_EMIT presentationChanged();
}
