/*
 * Keeps the production label designs and the label sizes in step with the store, and carries out
 * loading the standard labels and deleting a design. Store changes arrive through
 * onObjectsChanged, which rereads the affected lists; designsChanged is the one signal for both.
 * The writing methods save through SaveFeedback and leave the kept lists to that route. The
 * designer and the delete question are plain pointers whose changes are announced by
 * presentationChanged.
 */
#include "Views/Settings/Labels/ProductionLabelDefaultsModel.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/StandardProductionLabel.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QSet>

ProductionLabelDefaultsModel::ProductionLabelDefaultsModel(ModelContext& context, ToastManager& toasts,
                                                           QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ProductionLabelDefaultsModel::onObjectsChanged);
    reloadTemplates();
    reloadDesigns();
}

void ProductionLabelDefaultsModel::onObjectsChanged(const ChangeSet& changes)
{
    const bool sizes = changes.touches(QBLabelTemplate::entity());
    // The sizes are read first and without a signal of their own. The reloadDesigns that follows
    // announces them, so its listeners already find the new sizes.
    if (sizes)
        reloadTemplates();
    // A row shows its label size's dimensions.
    if (sizes || changes.touches(QBLabelDesign::entity()))
        reloadDesigns();
}

QList<QBLabelTemplate*> ProductionLabelDefaultsModel::readTemplates()
{
    QList<QBLabelTemplate*> templates =
        LiveQuery::read<QBLabelTemplate>(m_context, {SortField::ascendingBy(QBLabelTemplate::Name)});
    // The order matters beyond display: loadDefaults passes this list to sizeAmong, where the
    // first fitting size is taken.
    NameOrder::sortByCodePoints(templates, &QBLabelTemplate::name);
    return templates;
}

QList<QBLabelDesign*> ProductionLabelDefaultsModel::readDesigns()
{
    // Only production designs are read, so in loadDefaults an ordinary design with a standard name
    // does not keep that label out.
    QList<QBLabelDesign*> designs =
        LiveQuery::read<QBLabelDesign>(m_context, {SortField::ascendingBy(QBLabelDesign::Name)},
                                       {FieldCondition::equal(QBLabelDesign::IsProductionLabel, true)});
    NameOrder::sortByCodePoints(designs, &QBLabelDesign::name);
    return designs;
}

void ProductionLabelDefaultsModel::reloadTemplates()
{
    m_templates = readTemplates();
}

void ProductionLabelDefaultsModel::reloadDesigns()
{
    m_designs = readDesigns();
    // An alert about a design that is gone has nothing left to ask.
    if (m_designToDelete && !m_designs.contains(m_designToDelete))
        setDesignToDelete(nullptr);
    Q_EMIT designsChanged();
}

QString ProductionLabelDefaultsModel::deleteMessage(const QString& name)
{
    // The name is inserted in one pass, so a "%1" inside it stays as typed.
    return tr("Are you sure you want to delete \"%1\"?").arg(name);
}

int ProductionLabelDefaultsModel::loadDefaults()
{
    // Only the name decides: a copy named otherwise blocks nothing, and a
    // design of the user's bearing a standard name keeps that one out.
    // Read afresh: a change made in this turn of the event loop is not yet in the lists.
    QSet<QString> present;
    for (const QBLabelDesign* design : readDesigns())
        present.insert(design->name());
    const QList<QBLabelTemplate*> sizes = readTemplates();
    QList<PersistentModel*> inserted;
    for (const StandardProductionLabel& standard : StandardProductionLabel::all()) {
        // With five standard labels of which two names are present, three designs are inserted and
        // the method returns 3.
        if (!present.contains(standard.name))
            inserted.append(m_context.insert(standard.makeDesign(standard.sizeAmong(sizes))));
    }
    // Returning here skips the success message. The -1 keeps a failure apart from 0, which means a
    // successful save with nothing to add.
    if (!SaveFeedback::save(m_context, inserted, {}, m_toasts))
        return -1;
    const int created = int(inserted.size());
    m_toasts.show(created == 0 ? tr("All defaults already exist") : tr("%1 production label(s) created").arg(created),
                  QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    return created;
}

void ProductionLabelDefaultsModel::setShowingDesigner(QBLabelDesign* design)
{
    // Setting the same design again emits nothing, so a listener may repeat the call without a
    // loop.
    if (m_showingDesigner == design)
        return;
    m_showingDesigner = design;
    Q_EMIT presentationChanged();
}

void ProductionLabelDefaultsModel::setDesignToDelete(QBLabelDesign* design)
{
    if (m_designToDelete == design)
        return;
    m_designToDelete = design;
    Q_EMIT presentationChanged();
}

void ProductionLabelDefaultsModel::confirmDelete()
{
    QBLabelDesign* doomed = m_designToDelete;
    if (!doomed)
        return;
    // Must come before markDeleted, because the restorer brings back the state captured here if
    // the save fails.
    const RecordSnapshot before({doomed});
    doomed->markDeleted();
    SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
    // Ends the question even after a failed save; the design is then restored and can be chosen
    // for deletion again.
    setDesignToDelete(nullptr);
}
