#pragma once

#include "Views/Shared/ProgressTagScreenModel.h"

// What the status tag manager lists and does: the tags by name, the five
// built-in statuses that cannot be deleted here, adding a tag in one of
// eight colours, and deleting one after a confirmation.
class StatusTagManagerModel : public ProgressTagScreenModel {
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

    QString newTagColor() const { return m_newTagColor; }
    void setNewTagColor(const QString& hex);
    // The colour stays for the next tag.
    bool addTag() { return ProgressTagScreenModel::addTag(m_newTagColor); }

    static QString deleteMessage(const QBProgressTag* tag);

private:
    QString m_newTagColor;
};
