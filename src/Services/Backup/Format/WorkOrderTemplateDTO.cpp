/*
 * Copies a work-order template into its backup form and back into a new model, field by field in
 * both directions. The backup id comes from the caller and is only written, never read back.
 */
#include "Services/Backup/Format/WorkOrderTemplateDTO.h"

#include "Models/QBWorkOrderTemplate.h"
#include "Services/Backup/Format/BackupSyncFields.h"

WorkOrderTemplateDTO WorkOrderTemplateDTO::from(const QBWorkOrderTemplate& source, const QString& id)
{
    WorkOrderTemplateDTO form;
    form.id = id;
    form.name = source.name();
    form.templateDescription = source.templateDescription();
    form.defaultTitle = source.defaultTitle();
    form.defaultDescription = source.defaultDescription();
    form.defaultNotes = source.defaultNotes();
    form.headerText = source.headerText();
    form.checklistItemsData = source.checklistItemsData();
    form.customFieldsData = source.customFieldsData();
    form.defaultTagIdsData = source.defaultTagIdsData();
    form.createdAt = source.createdAt();
    form.updatedAt = source.updatedAt();
    // Takes care of serverId, syncStatusRaw, lastModifiedLocally, lastSyncedAt and syncVersion,
    // none of which is assigned above; apply() is its counterpart in toModel().
    BackupSyncFields::copy(form, source);
    return form;
}

// The new model does not learn the backup id, so a caller that links work orders to it must keep
// the id from the form.
std::unique_ptr<QBWorkOrderTemplate> WorkOrderTemplateDTO::toModel() const
{
    auto source = std::make_unique<QBWorkOrderTemplate>(name);
    source->setTemplateDescription(templateDescription);
    source->setDefaultTitle(defaultTitle);
    source->setDefaultDescription(defaultDescription);
    source->setDefaultNotes(defaultNotes);
    source->setHeaderText(headerText);
    source->setChecklistItemsData(checklistItemsData);
    source->setCustomFieldsData(customFieldsData);
    source->setDefaultTagIdsData(defaultTagIdsData);
    source->setCreatedAt(createdAt);
    source->setUpdatedAt(updatedAt);
    BackupSyncFields::apply(*this, *source);
    return source;
}
