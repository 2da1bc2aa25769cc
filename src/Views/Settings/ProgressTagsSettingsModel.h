#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class ModelContext;
class ProgressTagList;
class QBProgressTag;
class ToastManager;

// The full editor of the progress tags: every tag by name, adding one in
// any colour, changing a tag's name and colour in place (one row at a
// time) and deleting one after asking. No tag is protected here. Colours
// are stored as six hex digits through Color::toHex.
class ProgressTagsSettingsModel : public QObject {
    Q_OBJECT

public:
    ProgressTagsSettingsModel(ModelContext& context, ToastManager& toasts, QObject* parent = nullptr);

    const QList<QBProgressTag*>& tags() const;

    QString newTagName() const { return m_newTagName; }
    void setNewTagName(const QString& name);
    QColor newTagColor() const { return m_newTagColor; }
    void setNewTagColor(const QColor& color);
    bool canAdd() const;
    // Blank names add nothing. The name empties after a successful save; the colour stays.
    bool addTag();

    QBProgressTag* editingTag() const { return m_editingTag; }
    QString editName() const { return m_editName; }
    void setEditName(const QString& name) { m_editName = name; }
    QColor editColor() const { return m_editColor; }
    void setEditColor(const QColor& color);
    // Moves the edit to this tag, dropping the unsaved values of another row.
    void startEditing(QBProgressTag* tag);
    void cancelEditing();
    // A blank name, or a failed save, keeps the row in edit form.
    bool saveEdit();

    QBProgressTag* tagToDelete() const { return m_tagToDelete; }
    void setTagToDelete(QBProgressTag* tag);
    static QString deleteMessage(const QBProgressTag* tag);
    bool deleteTag(QBProgressTag& tag);

Q_SIGNALS:
    void tagsChanged();
    void newTagChanged();
    void editingChanged();
    void tagToDeleteChanged();

private:
    ProgressTagList* m_tags;
    QString m_newTagName;
    QColor m_newTagColor;
    QBProgressTag* m_editingTag = nullptr;
    QString m_editName;
    QColor m_editColor;
    QBProgressTag* m_tagToDelete = nullptr;
};
