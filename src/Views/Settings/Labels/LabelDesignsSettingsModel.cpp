#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Settings/Labels/DymoImportModel.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <algorithm>

LabelDesignsSettingsModel::LabelDesignsSettingsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts), m_dymoImport(new DymoImportModel(*this, toasts, this))
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &LabelDesignsSettingsModel::onObjectsChanged);
    reloadTemplates();
    reloadDesigns();
}

void LabelDesignsSettingsModel::onObjectsChanged(const ChangeSet& changes)
{
    const bool sizes = changes.touches(QBLabelTemplate::entity());
    if (sizes)
        reloadTemplates();
    // A row shows its label size's dimensions.
    if (sizes || changes.touches(QBLabelDesign::entity()))
        reloadDesigns();
}

void LabelDesignsSettingsModel::reloadDesigns()
{
    m_designs = displayOrder(LiveQuery::read<QBLabelDesign>(m_context, {SortField::ascendingBy(QBLabelDesign::Name)}));
    // An alert about a design that is gone has nothing left to ask.
    if (m_designToDelete && !m_designs.contains(m_designToDelete))
        setDesignToDelete(nullptr);
    Q_EMIT designsChanged();
}

void LabelDesignsSettingsModel::reloadTemplates()
{
    m_templates = LiveQuery::read<QBLabelTemplate>(m_context, {SortField::ascendingBy(QBLabelTemplate::Name)});
    if (m_newDesignTemplate && !m_templates.contains(m_newDesignTemplate))
        setNewDesignTemplate(nullptr);
    Q_EMIT labelTemplatesChanged();
}

QList<QBLabelDesign*> LabelDesignsSettingsModel::displayOrder(QList<QBLabelDesign*> designs)
{
    NameOrder::sortByCodePoints(designs, [](const QBLabelDesign* design) { return design->name(); });
    std::stable_partition(designs.begin(), designs.end(),
                          [](const QBLabelDesign* design) { return design->isFavorite(); });
    return designs;
}

QString LabelDesignsSettingsModel::elementCountText(const QBLabelDesign& design)
{
    return tr("%1 elements").arg(design.elements().size());
}

QString LabelDesignsSettingsModel::deleteMessage(const QString& name)
{
    return tr("Delete label design \"%1\"? This cannot be undone.").arg(name);
}

QSizeF LabelDesignsSettingsModel::previewOutlineSize(const QBLabelTemplate& labelSize)
{
    return {std::min(labelSize.widthPoints() / 2, 160.0), std::min(labelSize.heightPoints() / 2, 100.0)};
}

bool LabelDesignsSettingsModel::saveChanges(QBLabelDesign& design, const std::function<void()>& change)
{
    const RecordSnapshot before({&design});
    change();
    return SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
}

void LabelDesignsSettingsModel::toggleFavorite(QBLabelDesign& design)
{
    saveChanges(design, [&] {
        design.setIsFavorite(!design.isFavorite());
        design.markModified();
    });
}

QBLabelDesign* LabelDesignsSettingsModel::duplicateDesign(QBLabelDesign& design)
{
    QBLabelDesign* copy = design.insertCopy(m_context);
    if (!SaveFeedback::save(m_context, {copy}, {}, m_toasts))
        return nullptr;
    setShowingDesigner(copy);
    return copy;
}

void LabelDesignsSettingsModel::setShowingNewDesign(bool showing)
{
    if (m_showingNewDesign == showing)
        return;
    m_showingNewDesign = showing;
    Q_EMIT presentationChanged();
}

void LabelDesignsSettingsModel::setNewDesignName(const QString& name)
{
    if (m_newDesignName == name)
        return;
    m_newDesignName = name;
    Q_EMIT newDesignChanged();
}

void LabelDesignsSettingsModel::setNewDesignTemplate(QBLabelTemplate* labelSize)
{
    if (m_newDesignTemplate == labelSize)
        return;
    m_newDesignTemplate = labelSize;
    Q_EMIT newDesignChanged();
}

bool LabelDesignsSettingsModel::canCreate() const
{
    return !UserInput::isBlank(m_newDesignName) && m_newDesignTemplate;
}

void LabelDesignsSettingsModel::cancelNewDesign()
{
    setNewDesignName(QString());
    setNewDesignTemplate(nullptr);
    setShowingNewDesign(false);
}

QBLabelDesign* LabelDesignsSettingsModel::createDesign()
{
    if (!canCreate())
        return nullptr;
    auto* design = m_context.create<QBLabelDesign>(UserInput::trimmed(m_newDesignName));
    design->setLabelTemplate(m_newDesignTemplate);
    if (!SaveFeedback::save(m_context, {design}, {}, m_toasts))
        return nullptr;
    cancelNewDesign();
    setShowingDesigner(design);
    return design;
}

void LabelDesignsSettingsModel::setDesignToDelete(QBLabelDesign* design)
{
    if (m_designToDelete == design)
        return;
    m_designToDelete = design;
    Q_EMIT presentationChanged();
}

void LabelDesignsSettingsModel::confirmDelete()
{
    QBLabelDesign* doomed = m_designToDelete;
    if (!doomed)
        return;
    saveChanges(*doomed, [&] { doomed->markDeleted(); });
    setDesignToDelete(nullptr);
}

void LabelDesignsSettingsModel::setShowingDesigner(QBLabelDesign* design)
{
    if (m_showingDesigner == design)
        return;
    m_showingDesigner = design;
    Q_EMIT presentationChanged();
}
