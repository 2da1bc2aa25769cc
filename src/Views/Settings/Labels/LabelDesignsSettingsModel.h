#pragma once

#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>

struct ChangeSet;
class DymoImportModel;
class ModelContext;
class QBLabelDesign;
class QBLabelTemplate;

// The state of the label designs screen: the live designs in display order,
// the new-design sheet, the design waiting for the delete confirmation, the
// design open in the designer and the import of Dymo label files. Every
// change is saved at once; a failed save says so and takes the change back,
// and opens no designer.
class LabelDesignsSettingsModel : public QObject {
    Q_OBJECT

public:
    explicit LabelDesignsSettingsModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                       QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }
    // Every design not deleted: favourites first, each group by name.
    const QList<QBLabelDesign*>& designs() const { return m_designs; }
    // Every label size not deleted, by name: the choices of the new-design sheet.
    const QList<QBLabelTemplate*>& labelTemplates() const { return m_templates; }

    // Favourites first, then names in code-point order after composition
    // ("Zeta" before "apple"); equal names keep the order given.
    static QList<QBLabelDesign*> displayOrder(QList<QBLabelDesign*> designs);
    static QString elementCountText(const QBLabelDesign& design);
    static QString deleteMessage(const QString& name);
    // Half the label's size in points, at most 160 wide and 100 high, each capped on its own.
    static QSizeF previewOutlineSize(const QBLabelTemplate& labelSize);

    void toggleFavorite(QBLabelDesign& design);
    // A copy named "<name> (Copy)" with the source's size, elements (ids
    // kept) and flags but no star, opened in the designer. Null when the
    // save fails: then nothing is left of the copy.
    QBLabelDesign* duplicateDesign(QBLabelDesign& design);

    bool showingNewDesign() const { return m_showingNewDesign; }
    void setShowingNewDesign(bool showing);
    const QString& newDesignName() const { return m_newDesignName; }
    void setNewDesignName(const QString& name);
    QBLabelTemplate* newDesignTemplate() const { return m_newDesignTemplate; }
    void setNewDesignTemplate(QBLabelTemplate* labelSize);
    // A name that is not blank and a label size.
    bool canCreate() const;
    // Empties the sheet and closes it.
    void cancelNewDesign();
    // Makes the design, closes the sheet and opens the designer on it. Null,
    // with the sheet as it was, when it cannot be made or saved.
    QBLabelDesign* createDesign();

    QBLabelDesign* designToDelete() const { return m_designToDelete; }
    void setDesignToDelete(QBLabelDesign* design);
    // Marks the waiting design deleted (updatedAt stays) and saves.
    void confirmDelete();

    QBLabelDesign* showingDesigner() const { return m_showingDesigner; }
    void setShowingDesigner(QBLabelDesign* design);

    // The import of Dymo label files, which opens the designer on what it made.
    DymoImportModel& dymoImport() const { return *m_dymoImport; }

Q_SIGNALS:
    void designsChanged();
    void labelTemplatesChanged();
    void newDesignChanged();
    // A sheet or alert opens or closes.
    void presentationChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void reloadDesigns();
    void reloadTemplates();
    bool saveChanges(QBLabelDesign& design, const std::function<void()>& change);

    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBLabelDesign*> m_designs;
    QList<QBLabelTemplate*> m_templates;
    bool m_showingNewDesign = false;
    QString m_newDesignName;
    QBLabelTemplate* m_newDesignTemplate = nullptr;
    QBLabelDesign* m_designToDelete = nullptr;
    QBLabelDesign* m_showingDesigner = nullptr;
    DymoImportModel* m_dymoImport;
};
