#include "Views/Settings/WorkOrderTemplates/WOTemplateFormModel.h"

#include "Models/QBWorkOrderTemplate.h"
#include "Platform/OptionalText.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <algorithm>

namespace {

using OptionalText::unlessEmpty;

// Untrimmed on purpose: a label of blanks only is the user's and is kept.
template <typename Entry>
QList<Entry> labelled(const QList<Entry>& entries)
{
    QList<Entry> kept;
    std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(kept),
                 [](const Entry& entry) { return !entry.label.isEmpty(); });
    return kept;
}

template <typename Entry>
Entry* entryWithId(QList<Entry>& entries, const QUuid& id)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

template <typename Entry>
void renumber(QList<Entry>& entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i].sortOrder = i;
}

}

WOTemplateFormModel::WOTemplateFormModel(ModelContext& context, WOTemplateFormMode mode, ToastManager& toasts,
                                         QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts), m_mode(mode)
{
}

QString WOTemplateFormModel::navigationTitle() const
{
    return m_mode.isEdit() ? tr("Edit Template") : tr("Add Template");
}

QString WOTemplateFormModel::confirmTitle() const
{
    return m_mode.isEdit() ? tr("Save") : tr("Add");
}

void WOTemplateFormModel::loadExistingData()
{
    if (!m_mode.isEdit())
        return;
    const QBWorkOrderTemplate& source = *m_mode.editing;
    m_name = source.name();
    m_templateDescription = source.templateDescription().value_or(QString());
    m_defaultTitle = source.defaultTitle().value_or(QString());
    m_defaultDescription = source.defaultDescription().value_or(QString());
    m_defaultNotes = source.defaultNotes().value_or(QString());
    m_headerText = source.headerText().value_or(QString());
    // In stored order, whatever sortOrder says: saving renumbers them.
    m_checklistItems = source.checklistItems();
    m_customFields = source.customFields();
    Q_EMIT listsChanged();
    Q_EMIT changed();
}

template <typename T>
void WOTemplateFormModel::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void WOTemplateFormModel::setName(const QString& text) { assign(m_name, text); }
void WOTemplateFormModel::setTemplateDescription(const QString& text) { assign(m_templateDescription, text); }
void WOTemplateFormModel::setDefaultTitle(const QString& text) { assign(m_defaultTitle, text); }
void WOTemplateFormModel::setDefaultDescription(const QString& text) { assign(m_defaultDescription, text); }
void WOTemplateFormModel::setDefaultNotes(const QString& text) { assign(m_defaultNotes, text); }
void WOTemplateFormModel::setHeaderText(const QString& text) { assign(m_headerText, text); }

bool WOTemplateFormModel::isValid() const
{
    return !UserInput::isBlank(m_name);
}

void WOTemplateFormModel::addChecklistItem()
{
    m_checklistItems.append(ChecklistTemplateItem(QString(), false, m_checklistItems.size()));
    Q_EMIT listsChanged();
}

void WOTemplateFormModel::removeChecklistItem(const QUuid& id)
{
    if (m_checklistItems.removeIf([&](const ChecklistTemplateItem& line) { return line.id == id; }) == 0)
        return;
    reorderChecklist();
    Q_EMIT listsChanged();
}

void WOTemplateFormModel::setChecklistLabel(const QUuid& id, const QString& label)
{
    if (ChecklistTemplateItem* line = entryWithId(m_checklistItems, id))
        assign(line->label, label);
}

void WOTemplateFormModel::setChecklistHasTextField(const QUuid& id, bool on)
{
    if (ChecklistTemplateItem* line = entryWithId(m_checklistItems, id))
        assign(line->hasTextField, on);
}

void WOTemplateFormModel::addCustomField()
{
    m_customFields.append(CustomFieldDefinition(QString(), CustomFieldType::Text, std::nullopt, m_customFields.size()));
    Q_EMIT listsChanged();
}

void WOTemplateFormModel::removeCustomField(const QUuid& id)
{
    if (m_customFields.removeIf([&](const CustomFieldDefinition& field) { return field.id == id; }) == 0)
        return;
    reorderFields();
    Q_EMIT listsChanged();
}

void WOTemplateFormModel::setFieldLabel(const QUuid& id, const QString& label)
{
    if (CustomFieldDefinition* field = entryWithId(m_customFields, id))
        assign(field->label, label);
}

void WOTemplateFormModel::setFieldType(const QUuid& id, CustomFieldType type)
{
    CustomFieldDefinition* field = entryWithId(m_customFields, id);
    if (!field || field->type == type)
        return;
    field->type = type;
    Q_EMIT listsChanged();
}

void WOTemplateFormModel::setFieldOptionsText(const QUuid& id, const QString& text)
{
    if (CustomFieldDefinition* field = entryWithId(m_customFields, id))
        assign(field->options, std::optional(parseOptions(text)));
}

QString WOTemplateFormModel::fieldOptionsText(const QUuid& id) const
{
    const auto found = std::find_if(m_customFields.cbegin(), m_customFields.cend(),
                                    [&](const CustomFieldDefinition& field) { return field.id == id; });
    return found == m_customFields.cend() ? QString() : optionsText(found->options);
}

QStringList WOTemplateFormModel::parseOptions(const QString& text)
{
    QStringList options;
    for (const QString& piece : text.split(u',', Qt::SkipEmptyParts))
        options.append(UserInput::trimmed(piece));
    return options;
}

QString WOTemplateFormModel::optionsText(const std::optional<QStringList>& options)
{
    return options ? options->join(QStringLiteral(", ")) : QString();
}

void WOTemplateFormModel::reorderChecklist() { renumber(m_checklistItems); }
void WOTemplateFormModel::reorderFields() { renumber(m_customFields); }

void WOTemplateFormModel::writeValues(QBWorkOrderTemplate& target) const
{
    target.setName(UserInput::trimmed(m_name));
    target.setTemplateDescription(unlessEmpty(m_templateDescription));
    target.setDefaultTitle(unlessEmpty(m_defaultTitle));
    target.setDefaultDescription(unlessEmpty(m_defaultDescription));
    target.setDefaultNotes(unlessEmpty(m_defaultNotes));
    target.setHeaderText(unlessEmpty(m_headerText));
    // Renumbered before the empty lines go, so kept lines may leave gaps.
    target.setChecklistItems(labelled(m_checklistItems));
    target.setCustomFields(labelled(m_customFields));
}

bool WOTemplateFormModel::save()
{
    reorderChecklist();
    reorderFields();
    if (QBWorkOrderTemplate* edited = m_mode.editing) {
        const RecordSnapshot before({edited});
        writeValues(*edited);
        edited->markModified();
        if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
            return false;
    } else {
        auto* created = m_context.create<QBWorkOrderTemplate>(UserInput::trimmed(m_name));
        writeValues(*created);
        if (!SaveFeedback::save(m_context, {created}, {}, m_toasts))
            return false;
    }
    m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Template saved")),
                  QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    Q_EMIT saved();
    return true;
}
