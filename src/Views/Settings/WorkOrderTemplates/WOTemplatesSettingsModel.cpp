#include "Views/Settings/WorkOrderTemplates/WOTemplatesSettingsModel.h"

#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/SaveFeedback.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWOTemplates, "quenbridge.woTemplates")

WOTemplatesSettingsModel::WOTemplatesSettingsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &WOTemplatesSettingsModel::onObjectsChanged);
    reload();
}

void WOTemplatesSettingsModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBWorkOrderTemplate::entity()))
        reload();
}

void WOTemplatesSettingsModel::reload()
{
    FetchDescriptor<QBWorkOrderTemplate> byName;
    byName.sortFields = {SortField::ascendingBy(QBWorkOrderTemplate::Name)};
    auto fetched = m_context.fetchLive(byName);
    if (!fetched)
        qCWarning(lcWOTemplates) << "Could not load the work-order templates:" << fetched.error().message;
    m_templates = fetched ? std::move(fetched).value() : QList<QBWorkOrderTemplate*>{};
    // A sheet or alert of a template that is gone has nothing left to show.
    if (m_editingTemplate && !m_templates.contains(m_editingTemplate))
        setEditingTemplate(nullptr);
    if (m_templateToDelete && !m_templates.contains(m_templateToDelete))
        setTemplateToDelete(nullptr);
    Q_EMIT templatesChanged();
}

WOTemplatesSettingsModel::Summary WOTemplatesSettingsModel::summary(const QBWorkOrderTemplate& source)
{
    Summary parts;
    if (const qsizetype lines = source.checklistItems().size(); lines > 0)
        parts.checklist = tr("%1 checklist").arg(lines);
    if (const qsizetype fields = source.customFields().size(); fields > 0)
        parts.fields = tr("%1 fields").arg(fields);
    if (const auto description = source.templateDescription(); description && !description->isEmpty())
        parts.description = *description;
    return parts;
}

QString WOTemplatesSettingsModel::deleteMessage(const QString& name)
{
    return tr("Delete template \"%1\"?").arg(name);
}

void WOTemplatesSettingsModel::setShowingAddSheet(bool showing)
{
    if (m_showingAddSheet == showing)
        return;
    m_showingAddSheet = showing;
    Q_EMIT sheetsChanged();
}

void WOTemplatesSettingsModel::setEditingTemplate(QBWorkOrderTemplate* source)
{
    if (m_editingTemplate == source)
        return;
    m_editingTemplate = source;
    Q_EMIT sheetsChanged();
}

void WOTemplatesSettingsModel::setTemplateToDelete(QBWorkOrderTemplate* source)
{
    if (m_templateToDelete == source)
        return;
    m_templateToDelete = source;
    Q_EMIT sheetsChanged();
}

void WOTemplatesSettingsModel::confirmDelete()
{
    QBWorkOrderTemplate* doomed = m_templateToDelete;
    if (!doomed)
        return;
    // Soft deletion only: updatedAt stays as it was.
    doomed->markDeleted();
    SaveFeedback::save(m_context, {}, {}, m_toasts);
    setTemplateToDelete(nullptr);
}
