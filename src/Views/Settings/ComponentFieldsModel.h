#pragma once

#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>

struct ChangeSet;
class ModelContext;
class QBComponentField;

// What the component-field manager does, without widgets: the live fields by
// sort order, the nine built-in fields put back whenever none is left, and
// adding and soft-deleting fields of the user's own. Items keep their values.
class ComponentFieldsModel : public QObject {
    Q_OBJECT

public:
    explicit ComponentFieldsModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                  QObject* parent = nullptr);

    // Ascending sort order; equal orders in the store's order.
    QList<QBComponentField*> fields() const;

    // Run each time the screen comes into view.
    void seedDefaultsIfNeeded();
    bool didSeedDefaults() const { return m_didSeedDefaults; }

    QString newFieldName;
    bool canAdd() const;
    bool addField();

    QBComponentField* fieldToDelete = nullptr;
    QString deleteMessage() const;
    bool confirmDelete();
    void cancelDelete() { fieldToDelete = nullptr; }

Q_SIGNALS:
    void changed();

private:
    void onObjectsChanged(const ChangeSet& changes);

    ModelContext& m_context;
    ToastManager& m_toasts;
    bool m_didSeedDefaults = false;
};
