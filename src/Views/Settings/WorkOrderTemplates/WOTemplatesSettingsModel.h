#pragma once

#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBWorkOrderTemplate;

// The state of the work-order templates screen: the live templates by name,
// the add and edit sheets, and the template waiting for the delete
// confirmation. Deleting marks the template deleted without stamping it.
class WOTemplatesSettingsModel : public QObject {
    Q_OBJECT

public:
    explicit WOTemplatesSettingsModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                      QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }
    // Every template not marked deleted, by name in the store's order.
    const QList<QBWorkOrderTemplate*>& templates() const { return m_templates; }

    // The parts of a row's summary line, each present only when it has
    // something to say: "3 checklist", "1 fields" and the description.
    struct Summary {
        std::optional<QString> checklist;
        std::optional<QString> fields;
        std::optional<QString> description;
    };
    static Summary summary(const QBWorkOrderTemplate& source);
    static QString deleteMessage(const QString& name);

    bool showingAddSheet() const { return m_showingAddSheet; }
    void setShowingAddSheet(bool showing);
    QBWorkOrderTemplate* editingTemplate() const { return m_editingTemplate; }
    void setEditingTemplate(QBWorkOrderTemplate* source);
    QBWorkOrderTemplate* templateToDelete() const { return m_templateToDelete; }
    void setTemplateToDelete(QBWorkOrderTemplate* source);
    // Marks the waiting template deleted and saves. A failed save is shown
    // and the mark stays, to be written with the next save.
    void confirmDelete();

Q_SIGNALS:
    void templatesChanged();
    void sheetsChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void reload();

    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBWorkOrderTemplate*> m_templates;
    bool m_showingAddSheet = false;
    QBWorkOrderTemplate* m_editingTemplate = nullptr;
    QBWorkOrderTemplate* m_templateToDelete = nullptr;
};
