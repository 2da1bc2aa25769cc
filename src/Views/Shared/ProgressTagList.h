#pragma once

#include <QList>
#include <QObject>

struct ChangeSet;
class ModelContext;
class QBProgressTag;
class ToastManager;

// The live progress tags by name, and the three changes the tag screens
// make to them, each saved at once. A failed save says so and leaves the
// store and the context as they were; the caller keeps what was typed.
class ProgressTagList : public QObject {
    Q_OBJECT

public:
    ProgressTagList(ModelContext& context, ToastManager& toasts, QObject* parent = nullptr);

    const QList<QBProgressTag*>& tags() const { return m_tags; }

    // The name is stored without the spaces and tabs at its ends; blank names are refused.
    QBProgressTag* add(const QString& name, const QString& colorHex);
    bool change(QBProgressTag& tag, const QString& name, const QString& colorHex);
    // Soft deletion; orders and work orders keep what they hold of the tag.
    bool remove(QBProgressTag& tag);

Q_SIGNALS:
    void tagsChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void read();

    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBProgressTag*> m_tags;
};
