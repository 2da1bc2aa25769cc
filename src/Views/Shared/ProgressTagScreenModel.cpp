#include "Views/Shared/ProgressTagScreenModel.h"

#include "Platform/UserInput.h"
#include "Views/Shared/ProgressTagList.h"

ProgressTagScreenModel::ProgressTagScreenModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_tags(new ProgressTagList(context, toasts, this))
{
    connect(m_tags, &ProgressTagList::tagsChanged, this, [this] {
        onTagsRead();
        Q_EMIT tagsChanged();
    });
}

void ProgressTagScreenModel::onTagsRead()
{
    if (m_tagToDelete && !m_tags->tags().contains(m_tagToDelete))
        setTagToDelete(nullptr);
}

const QList<QBProgressTag*>& ProgressTagScreenModel::tags() const
{
    return m_tags->tags();
}

void ProgressTagScreenModel::setNewTagName(const QString& name)
{
    if (name == m_newTagName)
        return;
    m_newTagName = name;
    Q_EMIT newTagChanged();
}

bool ProgressTagScreenModel::canAdd() const
{
    return !UserInput::isBlank(m_newTagName);
}

bool ProgressTagScreenModel::addTag(const QString& colorHex)
{
    if (!canAdd() || !m_tags->add(m_newTagName, colorHex))
        return false;
    setNewTagName(QString());
    return true;
}

void ProgressTagScreenModel::setTagToDelete(QBProgressTag* tag)
{
    if (tag == m_tagToDelete)
        return;
    m_tagToDelete = tag;
    Q_EMIT tagToDeleteChanged();
}

bool ProgressTagScreenModel::deleteTag(QBProgressTag& tag)
{
    const bool deleted = m_tags->remove(tag);
    setTagToDelete(nullptr);
    return deleted;
}
