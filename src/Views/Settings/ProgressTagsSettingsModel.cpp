/*
 * Holds the state behind the tag editor, namely the colour for the next tag and the one tag being
 * edited with its unsaved name and colour. Setters signal real changes, and saving goes through
 * the shared tag list before the edit closes.
 */
#include "Views/Settings/ProgressTagsSettingsModel.h"

#include "Models/QBProgressTag.h"
#include "Platform/Color.h"
#include "Platform/UserInput.h"
#include "Views/Shared/ProgressTagList.h"

ProgressTagsSettingsModel::ProgressTagsSettingsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : ProgressTagScreenModel(context, toasts, parent)
    , m_newTagColor(Color::fromHex(u"F59E0B"))
    , m_editColor(QColor(0xFF, 0x95, 0x00))
{
}

// The edited tag is only compared by address here, so its fields are not read after it has left
// the list.
void ProgressTagsSettingsModel::onTagsRead()
{
    // A tag deleted elsewhere can no longer be edited here.
    if (m_editingTag && !tags().contains(m_editingTag))
        cancelEditing();
    ProgressTagScreenModel::onTagsRead();
}

void ProgressTagsSettingsModel::setNewTagColor(const QColor& color)
{
    if (color == m_newTagColor)
        return;
    m_newTagColor = color;
    Q_EMIT newTagChanged();
}

bool ProgressTagsSettingsModel::addTag()
{
    return ProgressTagScreenModel::addTag(Color::toHex(m_newTagColor));
}

void ProgressTagsSettingsModel::setEditColor(const QColor& color)
{
    if (color == m_editColor)
        return;
    // Unlike setEditName, this signals, so listeners can redraw the edit row.
    m_editColor = color;
    Q_EMIT editingChanged();
}

void ProgressTagsSettingsModel::startEditing(QBProgressTag* tag)
{
    m_editingTag = tag;
    // A null tag ends the edit but leaves the last name and colour in place.
    if (tag) {
        m_editName = tag->name();
        m_editColor = tag->color();
    }
    Q_EMIT editingChanged();
}

void ProgressTagsSettingsModel::cancelEditing()
{
    if (!m_editingTag)
        return;
    m_editingTag = nullptr;
    Q_EMIT editingChanged();
}

bool ProgressTagsSettingsModel::saveEdit()
{
    if (!m_editingTag || UserInput::isBlank(m_editName))
        return false;
    if (!tagList().change(*m_editingTag, m_editName, Color::toHex(m_editColor)))
        return false;
    // Closing comes only after a successful change, so a failed one keeps the typed values.
    cancelEditing();
    return true;
}

QString ProgressTagsSettingsModel::deleteMessage(const QBProgressTag* tag)
{
    return tr("Delete tag \"%1\"?").arg(tag ? tag->name() : QString());
}
