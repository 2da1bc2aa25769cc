#include "Views/Production/StatusTagManagerModel.h"

#include "Models/QBProgressTag.h"
#include "Platform/UserInput.h"
#include "Views/Shared/ProgressTagList.h"

#include <QSet>

StatusTagManagerModel::StatusTagManagerModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_tags(new ProgressTagList(context, toasts, this))
    , m_newTagColor(colorPresets().first().hex)
{
    connect(m_tags, &ProgressTagList::tagsChanged, this, [this] {
        if (m_tagToDelete && !m_tags->tags().contains(m_tagToDelete))
            setTagToDelete(nullptr);
        Q_EMIT tagsChanged();
    });
}

const QList<StatusTagManagerModel::ColorPreset>& StatusTagManagerModel::colorPresets()
{
    static const QList<ColorPreset> presets = {
        {QT_TRANSLATE_NOOP("StatusTagManagerModel", "Gray"), QStringLiteral("6B7280")},
        {QT_TRANSLATE_NOOP("StatusTagManagerModel", "Blue"), QStringLiteral("3B82F6")},
        {QT_TRANSLATE_NOOP("StatusTagManagerModel", "Amber"), QStringLiteral("F59E0B")},
        {QT_TRANSLATE_NOOP("StatusTagManagerModel", "Green"), QStringLiteral("22C55E")},
        {QT_TRANSLATE_NOOP("StatusTagManagerModel", "Red"), QStringLiteral("EF4444")},
        {QT_TRANSLATE_NOOP("StatusTagManagerModel", "Purple"), QStringLiteral("8B5CF6")},
        {QT_TRANSLATE_NOOP("StatusTagManagerModel", "Cyan"), QStringLiteral("06B6D4")},
        {QT_TRANSLATE_NOOP("StatusTagManagerModel", "Pink"), QStringLiteral("EC4899")},
    };
    return presets;
}

bool StatusTagManagerModel::isDefaultTagName(const QString& name)
{
    static const QSet<QString> defaults = {QStringLiteral("Pending"), QStringLiteral("In Progress"),
                                           QStringLiteral("Waiting on Parts"), QStringLiteral("Completed"),
                                           QStringLiteral("Canceled")};
    return defaults.contains(name);
}

const QList<QBProgressTag*>& StatusTagManagerModel::tags() const
{
    return m_tags->tags();
}

void StatusTagManagerModel::setNewTagName(const QString& name)
{
    if (name == m_newTagName)
        return;
    m_newTagName = name;
    Q_EMIT newTagChanged();
}

void StatusTagManagerModel::setNewTagColor(const QString& hex)
{
    if (hex == m_newTagColor)
        return;
    m_newTagColor = hex;
    Q_EMIT newTagChanged();
}

bool StatusTagManagerModel::canAdd() const
{
    return !UserInput::isBlank(m_newTagName);
}

bool StatusTagManagerModel::addTag()
{
    if (!canAdd() || !m_tags->add(m_newTagName, m_newTagColor))
        return false;
    setNewTagName(QString());
    return true;
}

void StatusTagManagerModel::setTagToDelete(QBProgressTag* tag)
{
    if (tag == m_tagToDelete)
        return;
    m_tagToDelete = tag;
    Q_EMIT tagToDeleteChanged();
}

QString StatusTagManagerModel::deleteMessage(const QBProgressTag* tag)
{
    return tr("Are you sure you want to delete \"%1\"?").arg(tag ? tag->name() : QString());
}

bool StatusTagManagerModel::deleteTag(QBProgressTag& tag)
{
    const bool deleted = m_tags->remove(tag);
    setTagToDelete(nullptr);
    return deleted;
}
