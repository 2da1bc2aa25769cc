/*
 * Keeps the label sizes screen's list and half-finished edits in step with the store. A call
 * changes either form state, announced by addFormChanged, renameChanged or presentationChanged, or
 * a stored size, which goes through SaveFeedback::save. The methods that write to the store leave
 * m_templates alone: the context's objectsDidChange leads to reloadTemplates, which rereads the
 * list, drops pointers to sizes that have left it and then emits templatesChanged. The setters
 * return early on an unchanged value, so a view may answer a signal by setting the same state
 * again without starting a loop.
 */
#include "Views/Settings/Labels/LabelTemplatesSettingsModel.h"

#include "Models/QBLabelTemplate.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/LabelSizeOutline.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

#include <QSet>

#include <algorithm>

namespace {

// The add sheet opens on the size of the most common address label.
Decimal defaultTemplateWidth()
{
    // The result is dereferenced without a check, so the literal must stay one that fromString can
    // parse.
    return *Decimal::fromString(u"3.5");
}

Decimal defaultTemplateHeight()
{
    return *Decimal::fromString(u"1.125");
}

}

LabelTemplatesSettingsModel::LabelTemplatesSettingsModel(ModelContext& context, ToastManager& toasts,
                                                         QObject* parent)
    : QObject(parent), m_context(context), m_toasts(toasts), m_newWidth(defaultTemplateWidth()),
      m_newHeight(defaultTemplateHeight())
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &LabelTemplatesSettingsModel::onObjectsChanged);
    // This first read runs before a view can connect to templatesChanged, so a new view has to
    // fetch templates() once by itself.
    reloadTemplates();
}

void LabelTemplatesSettingsModel::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBLabelTemplate::entity()))
        reloadTemplates();
}

void LabelTemplatesSettingsModel::reloadTemplates()
{
    // The new list must be in place before the checks below, which look up the two kept pointers
    // in it by address.
    m_templates =
        displayOrder(LiveQuery::read<QBLabelTemplate>(m_context, {SortField::ascendingBy(QBLabelTemplate::Name)}));
    // A sheet or alert about a size that is gone has nothing left to act on.
    if (m_templateToDelete && !m_templates.contains(m_templateToDelete))
        setTemplateToDelete(nullptr);
    if (m_renamingTemplate && !m_templates.contains(m_renamingTemplate))
        cancelRename();
    Q_EMIT templatesChanged();
}

QList<QBLabelTemplate*> LabelTemplatesSettingsModel::displayOrder(QList<QBLabelTemplate*> templates)
{
    NameOrder::sortByCodePoints(templates, [](const QBLabelTemplate* labelSize) { return labelSize->name(); });
    // Needs the name order from the sort above and keeps it inside both groups, which
    // std::partition would not promise. With A, B, C, D sorted and B and D favourites, the result
    // is B, D, A, C.
    std::stable_partition(templates.begin(), templates.end(),
                          [](const QBLabelTemplate* labelSize) { return labelSize->isFavorite(); });
    return templates;
}

QSizeF LabelTemplatesSettingsModel::rowOutlineSize(const QBLabelTemplate& labelSize)
{
    // At 20 points per inch a label of 3.5 by 1.125 inches comes to 70 by 22.5 points, which just
    // fits the cap of 70 by 30.
    return LabelSizeOutline::scaledSize(labelSize.widthInches(), labelSize.heightInches(), kRowPointsPerInch,
                                        kRowOutlineCap);
}

QString LabelTemplatesSettingsModel::deleteMessage(const QString& name)
{
    // One arg call replaces the marker in a single pass, so a name that itself contains "%1" is
    // shown as typed.
    return tr("Delete \"%1\"? This cannot be undone.").arg(name);
}

// Runs one edit of a stored size so that a failed save can undo it. The change is called before
// this returns, so callers may capture locals by reference.
bool LabelTemplatesSettingsModel::saveChanges(QBLabelTemplate& labelSize, const std::function<void()>& change)
{
    // Has to be taken before change() runs; a later snapshot would restore the edited values.
    const RecordSnapshot before({&labelSize});
    change();
    return SaveFeedback::save(m_context, {}, before.restorer(), m_toasts);
}

bool LabelTemplatesSettingsModel::loadDefaults()
{
    // Only the name decides: a built-in size renamed or deleted comes back,
    // and a size of the user's bearing a built-in name keeps that one out.
    // Read afresh: a change made in this turn of the event loop is not yet in the list.
    QSet<QString> present;
    for (const QBLabelTemplate* labelSize : LiveQuery::read<QBLabelTemplate>(m_context))
        present.insert(labelSize->name());
    QList<PersistentModel*> inserted;
    for (std::unique_ptr<QBLabelTemplate>& builtIn : QBLabelTemplate::defaultTemplates()) {
        // The name is read before std::move hands builtIn over to the context.
        if (!present.contains(builtIn->name()))
            inserted.append(m_context.insert(std::move(builtIn)));
    }
    // Runs even when nothing was missing. The inserted sizes go along so that a failed save can
    // take them out again.
    return SaveFeedback::save(m_context, inserted, {}, m_toasts);
}

void LabelTemplatesSettingsModel::toggleFavorite(QBLabelTemplate& labelSize)
{
    saveChanges(labelSize, [&] {
        labelSize.setIsFavorite(!labelSize.isFavorite());
        labelSize.markModified();
    });
}

void LabelTemplatesSettingsModel::setShowingAddForm(bool showing)
{
    if (m_showingAddForm == showing)
        return;
    m_showingAddForm = showing;
    Q_EMIT presentationChanged();
}

void LabelTemplatesSettingsModel::openAddForm()
{
    // Resetting first means that a sheet created in answer to presentationChanged starts from
    // cleared fields.
    resetAddForm();
    setShowingAddForm(true);
}

void LabelTemplatesSettingsModel::resetAddForm()
{
    m_newName.clear();
    m_newWidth = defaultTemplateWidth();
    m_newHeight = defaultTemplateHeight();
    m_selectedPreset.reset();
    m_useCustomSize = false;
    Q_EMIT addFormChanged();
}

void LabelTemplatesSettingsModel::setNewName(const QString& name)
{
    if (m_newName == name)
        return;
    m_newName = name;
    Q_EMIT addFormChanged();
}

void LabelTemplatesSettingsModel::setNewWidth(const Decimal& inches)
{
    if (m_newWidth == inches)
        return;
    m_newWidth = inches;
    Q_EMIT addFormChanged();
}

void LabelTemplatesSettingsModel::setNewHeight(const Decimal& inches)
{
    if (m_newHeight == inches)
        return;
    m_newHeight = inches;
    Q_EMIT addFormChanged();
}

void LabelTemplatesSettingsModel::setSelectedPreset(const std::optional<DymoLabelSize>& preset)
{
    if (m_selectedPreset == preset)
        return;
    m_selectedPreset = preset;
    // The fields are assigned directly and not through their setters, so the whole fill-in gives
    // one addFormChanged. Model number 30252 with the name Address becomes "Dymo 30252 Address".
    if (preset) {
        m_newName = u"Dymo " + preset->modelNumber + u' ' + preset->name;
        m_newWidth = preset->widthInches;
        m_newHeight = preset->heightInches;
        m_useCustomSize = false;
    }
    Q_EMIT addFormChanged();
}

void LabelTemplatesSettingsModel::setUseCustomSize(bool custom)
{
    if (m_useCustomSize == custom)
        return;
    m_useCustomSize = custom;
    // Together with setSelectedPreset this keeps the custom switch and a preset from being set at
    // the same time. Turning the switch off does not bring the earlier preset back.
    if (custom)
        m_selectedPreset.reset();
    Q_EMIT addFormChanged();
}

bool LabelTemplatesSettingsModel::sizeFieldsEditable() const
{
    // With neither switch nor preset, as after resetAddForm, the fields are editable. setNewWidth
    // and setNewHeight do not check this themselves.
    return m_useCustomSize || !m_selectedPreset;
}

bool LabelTemplatesSettingsModel::canAdd() const
{
    return !UserInput::isBlank(m_newName);
}

QSizeF LabelTemplatesSettingsModel::previewOutlineSize() const
{
    // The default size at 30 points per inch comes to 105 by 33.75 points, inside the cap of 120
    // by 80.
    return LabelSizeOutline::scaledSize(m_newWidth, m_newHeight, kPreviewPointsPerInch, kPreviewOutlineCap);
}

QString LabelTemplatesSettingsModel::previewText() const
{
    const LocaleFormatter& numbers = LocaleFormatter::shared();
    return numbers.decimal(m_newWidth) + u"\" \u00D7 " + numbers.decimal(m_newHeight) + u'"';
}

QBLabelTemplate* LabelTemplatesSettingsModel::addTemplate()
{
    if (!canAdd())
        return nullptr;
    auto* labelSize =
        m_context.create<QBLabelTemplate>(UserInput::trimmed(m_newName), m_newWidth, m_newHeight, false);
    // Returning before the reset is what keeps the sheet open with its typed values.
    if (!SaveFeedback::save(m_context, {labelSize}, {}, m_toasts))
        return nullptr;
    resetAddForm();
    setShowingAddForm(false);
    return labelSize;
}

void LabelTemplatesSettingsModel::startRenaming(QBLabelTemplate* labelSize)
{
    // The text is set before the pointer, so a sheet opened by presentationChanged already finds
    // the name. A second call for the same size only puts its current name back; null clears the
    // text and ends the renaming.
    setRenameText(labelSize ? labelSize->name() : QString());
    if (m_renamingTemplate == labelSize)
        return;
    m_renamingTemplate = labelSize;
    Q_EMIT presentationChanged();
}

void LabelTemplatesSettingsModel::setRenameText(const QString& text)
{
    if (m_renameText == text)
        return;
    m_renameText = text;
    Q_EMIT renameChanged();
}

bool LabelTemplatesSettingsModel::canRename() const
{
    return m_renamingTemplate && !UserInput::isBlank(m_renameText);
}

bool LabelTemplatesSettingsModel::saveRename()
{
    if (!canRename())
        return false;
    QBLabelTemplate& labelSize = *m_renamingTemplate;
    const bool saved = saveChanges(labelSize, [&] {
        labelSize.setName(UserInput::trimmed(m_renameText));
        labelSize.markModified();
    });
    if (saved)
        cancelRename();
    return saved;
}

void LabelTemplatesSettingsModel::cancelRename()
{
    if (!m_renamingTemplate)
        return;
    // m_renameText keeps its old value here; the next startRenaming overwrites it.
    m_renamingTemplate = nullptr;
    Q_EMIT presentationChanged();
}

void LabelTemplatesSettingsModel::setTemplateToDelete(QBLabelTemplate* labelSize)
{
    if (m_templateToDelete == labelSize)
        return;
    m_templateToDelete = labelSize;
    Q_EMIT presentationChanged();
}

void LabelTemplatesSettingsModel::confirmDelete()
{
    QBLabelTemplate* doomed = m_templateToDelete;
    if (!doomed)
        return;
    saveChanges(*doomed, [&] { doomed->markDeleted(); });
    // Clears the question whether or not the save worked. After a failed save the size is restored
    // and the user has to ask for the deletion again.
    setTemplateToDelete(nullptr);
}
