#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ModelContext;
class ProgressTagList;
class QBProgressTag;
class ToastManager;

// What the two tag screens share: the live tags by name, the name typed for
// a new tag, and the tag waiting for the user to confirm its deletion.
class ProgressTagScreenModel : public QObject {
    Q_OBJECT

public:
    const QList<QBProgressTag*>& tags() const;

    QString newTagName() const { return m_newTagName; }
    void setNewTagName(const QString& name);
    // A name is needed once spaces and tabs at its ends are removed.
    bool canAdd() const;

    QBProgressTag* tagToDelete() const { return m_tagToDelete; }
    void setTagToDelete(QBProgressTag* tag);
    // Soft-deletes the tag, saves, and clears tagToDelete either way.
    bool deleteTag(QBProgressTag& tag);

Q_SIGNALS:
    void tagsChanged();
    void newTagChanged();
    void tagToDeleteChanged();

protected:
    ProgressTagScreenModel(ModelContext& context, ToastManager& toasts, QObject* parent);

    ProgressTagList& tagList() const { return *m_tags; }
    // Adds a tag named as typed; the name empties after a successful save.
    bool addTag(const QString& colorHex);
    // The tags were read again; a held tag that left them is let go first.
    virtual void onTagsRead();

private:
    ProgressTagList* m_tags;
    QString m_newTagName;
    QBProgressTag* m_tagToDelete = nullptr;
};
