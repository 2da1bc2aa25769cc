#include "Views/Settings/ProgressTagsSettingsModel.h"

#include "Models/QBProgressTag.h"
#include "Platform/Color.h"
#include "Platform/UserInput.h"
#include "Views/Shared/ProgressTagList.h"

ProgressTagsSettingsModel::ProgressTagsSettingsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_tags(new ProgressTagList(context, toasts, this))
    , m_newTagColor(Color::fromHex(u"F59E0B"))
    , m_editColor(QColor(0xFF, 0x95, 0x00))
{
    connect(m_tags, &ProgressTagList::tagsChanged, this, [this] {
        // A tag deleted elsewhere can be neither edited nor deleted here.
        if (m_editingTag && !m_tags->tags().contains(m_editingTag))
            cancelEditing();
        if (m_tagToDelete && !m_tags->tags().contains(m_tagToDelete))
            setTagToDelete(nullptr);
        Q_EMIT tagsChanged();
    });
}

const QList<QBProgressTag*>& ProgressTagsSettingsModel::tags() const
{
    return m_tags->tags();
}

void ProgressTagsSettingsModel::setNewTagName(const QString& name)
{
    if (name == m_newTagName)
        return;
    m_newTagName = name;
    Q_EMIT newTagChanged();
}

void ProgressTagsSettingsModel::setNewTagColor(const QColor& color)
{
    if (color == m_newTagColor)
        return;
    m_newTagColor = color;
    Q_EMIT newTagChanged();
}

bool ProgressTagsSettingsModel::canAdd() const
{
    return !UserInput::isBlank(m_newTagName);
}

bool ProgressTagsSettingsModel::addTag()
{
    if (!canAdd() || !m_tags->add(m_newTagName, Color::toHex(m_newTagColor)))
        return false;
    setNewTagName(QString());
    return true;
}

void ProgressTagsSettingsModel::setEditColor(const QColor& color)
{
    if (color == m_editColor)
        return;
    m_editColor = color;
    Q_EMIT editingChanged();
}

void ProgressTagsSettingsModel::startEditing(QBProgressTag* tag)
{
    m_editingTag = tag;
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
    if (!m_tags->change(*m_editingTag, m_editName, Color::toHex(m_editColor)))
        return false;
    cancelEditing();
    return true;
}

void ProgressTagsSettingsModel::setTagToDelete(QBProgressTag* tag)
{
    if (tag == m_tagToDelete)
        return;
    m_tagToDelete = tag;
    Q_EMIT tagToDeleteChanged();
}

QString ProgressTagsSettingsModel::deleteMessage(const QBProgressTag* tag)
{
    return tr("Delete tag \"%1\"?").arg(tag ? tag->name() : QString());
}

bool ProgressTagsSettingsModel::deleteTag(QBProgressTag& tag)
{
    const bool deleted = m_tags->remove(tag);
    setTagToDelete(nullptr);
    return deleted;
}
