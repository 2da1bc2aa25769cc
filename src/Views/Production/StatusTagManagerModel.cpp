/*
 * Supplies the status tag screen with its fixed palette, the names of the built-in tags and the
 * colour chosen for the next tag. The choice starts as the first preset, changes through
 * setNewTagColor(), which announces it with newTagChanged, and goes to the base class when a tag
 * is added.
 */
#include "Views/Production/StatusTagManagerModel.h"

#include "Models/QBProgressTag.h"

#include <QSet>

StatusTagManagerModel::StatusTagManagerModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : ProgressTagScreenModel(context, toasts, parent)
    , m_newTagColor(colorPresets().first().hex)
{
}

const QList<StatusTagManagerModel::ColorPreset>& StatusTagManagerModel::colorPresets()
{
    // The names are kept in English and only marked for translation, so whoever shows one must
    // translate it in this context. The list must not become empty, as the constructor takes its
    // first entry.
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
    // Compared with the names as the tags hold them, so these stay untranslated.
    static const QSet<QString> defaults = {QStringLiteral("Pending"), QStringLiteral("In Progress"),
                                           QStringLiteral("Waiting on Parts"), QStringLiteral("Completed"),
                                           QStringLiteral("Canceled")};
    return defaults.contains(name);
}

void StatusTagManagerModel::setNewTagColor(const QString& hex)
{
    if (hex == m_newTagColor)
        return;
    m_newTagColor = hex;
    Q_EMIT newTagChanged();
}

QString StatusTagManagerModel::deleteMessage(const QBProgressTag* tag)
{
    return tr("Are you sure you want to delete \"%1\"?").arg(tag ? tag->name() : QString());
}
