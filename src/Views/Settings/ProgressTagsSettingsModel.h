#pragma once

#include "Views/Shared/ProgressTagScreenModel.h"

#include <QColor>

// The full editor of the progress tags: every tag by name, adding one in
// any colour, changing a tag's name and colour in place (one row at a
// time) and deleting one after asking. No tag is protected here. Colours
// are stored as six hex digits through Color::toHex.
class ProgressTagsSettingsModel : public ProgressTagScreenModel {
    Q_OBJECT

public:
    ProgressTagsSettingsModel(ModelContext& context, ToastManager& toasts, QObject* parent = nullptr);

    QColor newTagColor() const { return m_newTagColor; }
    void setNewTagColor(const QColor& color);
    // Blank names add nothing. The colour stays for the next tag.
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

    static QString deleteMessage(const QBProgressTag* tag);

Q_SIGNALS:
    void editingChanged();

protected:
    void onTagsRead() override;

private:
    QColor m_newTagColor;
    QBProgressTag* m_editingTag = nullptr;
    QString m_editName;
    QColor m_editColor;
};
