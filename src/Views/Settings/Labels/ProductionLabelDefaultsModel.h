#pragma once

#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>

struct ChangeSet;
class ModelContext;
class QBLabelDesign;
class QBLabelTemplate;

// The state of the production labels screen: the live production designs
// by name, the label sizes they can be put on, the design open in the
// designer and the design waiting for the delete confirmation.
class ProductionLabelDefaultsModel : public QObject {
    Q_OBJECT

public:
    explicit ProductionLabelDefaultsModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                          QObject* parent = nullptr);

    // Production designs not deleted, in code-point order of their names.
    const QList<QBLabelDesign*>& productionDesigns() const { return m_designs; }
    // Label sizes not deleted, in code-point order of their names.
    const QList<QBLabelTemplate*>& templates() const { return m_templates; }
    static QString deleteMessage(const QString& name);

    // Creates each standard production label whose name no listed design
    // bears, on the first listed size whose name holds its model number,
    // and says how many. The number created, or -1 when the save fails:
    // then none of them stays.
    int loadDefaults();

    QBLabelDesign* showingDesigner() const { return m_showingDesigner; }
    void setShowingDesigner(QBLabelDesign* design);

    QBLabelDesign* designToDelete() const { return m_designToDelete; }
    void setDesignToDelete(QBLabelDesign* design);
    // Marks the waiting design deleted (updatedAt stays) and saves.
    void confirmDelete();

Q_SIGNALS:
    void designsChanged();
    // The designer or the alert opens or closes.
    void presentationChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    QList<QBLabelTemplate*> readTemplates();
    QList<QBLabelDesign*> readDesigns();
    void reloadTemplates();
    void reloadDesigns();

    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBLabelDesign*> m_designs;
    QList<QBLabelTemplate*> m_templates;
    QBLabelDesign* m_showingDesigner = nullptr;
    QBLabelDesign* m_designToDelete = nullptr;
};
