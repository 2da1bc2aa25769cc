#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ModelContext;
class ProgressTagList;
class QBProgressTag;
class ToastManager;

// What the status tag manager lists and does: the tags by name, the five
// built-in statuses that cannot be deleted here, adding a tag in one of
// eight colours, and deleting one after a confirmation.
class StatusTagManagerModel : public QObject {
    Q_OBJECT

public:
    struct ColorPreset {
        const char* name;
        QString hex;
    };

    StatusTagManagerModel(ModelContext& context, ToastManager& toasts, QObject* parent = nullptr);

    static const QList<ColorPreset>& colorPresets();
    // Matched exactly, case and spaces included.
    static bool isDefaultTagName(const QString& name);

    const QList<QBProgressTag*>& tags() const;

    QString newTagName() const { return m_newTagName; }
    void setNewTagName(const QString& name);
    QString newTagColor() const { return m_newTagColor; }
    void setNewTagColor(const QString& hex);
    bool canAdd() const;
    // Empties the name after a successful save; the colour stays for the next tag.
    bool addTag();

    QBProgressTag* tagToDelete() const { return m_tagToDelete; }
    void setTagToDelete(QBProgressTag* tag);
    static QString deleteMessage(const QBProgressTag* tag);
    bool deleteTag(QBProgressTag& tag);

Q_SIGNALS:
    void tagsChanged();
    void newTagChanged();
    void tagToDeleteChanged();

private:
    ProgressTagList* m_tags;
    QString m_newTagName;
    QString m_newTagColor;
    QBProgressTag* m_tagToDelete = nullptr;
};
