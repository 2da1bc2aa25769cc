#include "Views/Shared/ProgressTagList.h"

#include "Models/QBProgressTag.h"
#include "Platform/UserInput.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

ProgressTagList::ProgressTagList(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_toasts(toasts)
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ProgressTagList::onObjectsChanged);
    read();
}

void ProgressTagList::onObjectsChanged(const ChangeSet& changes)
{
    if (changes.touches(QBProgressTag::entity()))
        read();
}

void ProgressTagList::read()
{
    m_tags = LiveQuery::read<QBProgressTag>(m_context, {SortField::ascendingBy(QBProgressTag::Name)});
    Q_EMIT tagsChanged();
}

QBProgressTag* ProgressTagList::add(const QString& name, const QString& colorHex)
{
    const QString trimmed = UserInput::trimmed(name);
    if (trimmed.isEmpty())
        return nullptr;
    auto* tag = m_context.create<QBProgressTag>(trimmed, colorHex);
    if (!SaveFeedback::save(m_context, {tag}, {}, m_toasts))
        return nullptr;
    // Shown at its place by name at once, not on the next announcement.
    read();
    return tag;
}

bool ProgressTagList::change(QBProgressTag& tag, const QString& name, const QString& colorHex)
{
    const QString trimmed = UserInput::trimmed(name);
    if (trimmed.isEmpty())
        return false;
    const RecordSnapshot before({&tag});
    tag.setName(trimmed);
    tag.setColorHex(colorHex);
    tag.markModified();
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return false;
    read();
    return true;
}

bool ProgressTagList::remove(QBProgressTag& tag)
{
    const RecordSnapshot before({&tag});
    tag.markDeleted();
    if (!SaveFeedback::save(m_context, {}, before.restorer(), m_toasts))
        return false;
    read();
    return true;
}
