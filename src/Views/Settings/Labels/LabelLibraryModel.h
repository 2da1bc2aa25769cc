#pragma once

#include "Models/LabelLibraryCategory.h"
#include "Models/LibraryDesignDef.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ModelContext;
class QBLabelDesign;
class QBLabelTemplate;

// The state of the label library screen: the category shown, the live
// designs, which ready-made designs the user has adopted,
// and the adoption itself. A ready-made design counts as adopted ("loaded")
// while a design that is not deleted bears exactly its name, whatever its
// size or elements. Adopting puts each design on a label size of exactly its
// dimensions, making the size when the user has none; a run of adoptions
// saves once and, when that fails, says so and leaves nothing behind.
class LabelLibraryModel : public QObject {
    Q_OBJECT

public:
    explicit LabelLibraryModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                               QObject* parent = nullptr);

    // The library's designs of the chosen category, in catalogue order.
    QList<LibraryDesignDef> designs() const;
    // The concepts of the chosen category, each once, in catalogue order.
    QStringList conceptsInCategory() const;
    static int conceptCount();

    LabelLibraryCategory selectedCategory() const { return m_category; }
    void setSelectedCategory(LabelLibraryCategory category);

    bool isLoaded(const LibraryDesignDef& definition) const;
    int unloadedCount() const;
    int unloadedInCategory() const;
    // The first live design, in name order, bearing the definition's name.
    QBLabelDesign* adoptedDesign(const LibraryDesignDef& definition) const;

    // "65 pre-built designs across 20 concepts"
    QString summaryText() const;
    // "Load All (12)"
    QString loadAllText() const;
    // "Load Inventory (20)"
    QString loadCategoryText() const;

    // Each adopts what is not loaded yet, saves once and says how many.
    void loadDesign(const LibraryDesignDef& definition);
    void loadAll();
    void loadCategory(LabelLibraryCategory category);

    // "<name> (Copy)" on the same size, opened in the designer; no toast.
    // Null when the save fails: then nothing is left of the copy.
    QBLabelDesign* duplicateDesign(QBLabelDesign& design);
    // The pencil and the duplicate of an adopted row; nothing when no design
    // bears the definition's name any more.
    void editAdopted(const LibraryDesignDef& definition);
    void duplicateAdopted(const LibraryDesignDef& definition);

    QBLabelDesign* showingDesigner() const { return m_showingDesigner; }
    void setShowingDesigner(QBLabelDesign* design);

Q_SIGNALS:
    // The adopted designs or the counts may have changed.
    void designsChanged();
    void selectedCategoryChanged();
    void presentationChanged();

private:
    // One run of adoptions, saved once at its end. It reads the live lists
    // afresh (a change of this turn of the event loop is not in the
    // screen's lists yet), and the label sizes it makes join `sizes`, so the
    // designs after them find them again: one size per dimension.
    struct Run {
        // The live sizes in name order, then those the run made.
        QList<QBLabelTemplate*> sizes;
        // The names of the live designs and of those the run made.
        QSet<QString> loaded;
        QList<QBLabelDesign*> designs;
        QList<QBLabelTemplate*> madeSizes;
    };

    void reloadDesigns();
    Run startRun();
    // Adopts, in catalogue order, each definition `taken` picks that is not
    // loaded, and saves once. How many it took, or none when the save failed
    // (then the run's designs and sizes are gone again).
    std::optional<qsizetype> adoptEach(const std::function<bool(const LibraryDesignDef&)>& taken);
    void adopt(const LibraryDesignDef& definition, Run& run);
    QBLabelTemplate* findOrCreateTemplate(const QString& model, Run& run);
    bool save(const Run& run);
    int countUnloaded(const QList<LibraryDesignDef>& definitions) const;

    ModelContext& m_context;
    ToastManager& m_toasts;
    // The whole library, in catalogue order.
    const QList<LibraryDesignDef> m_library;
    // Every design not deleted, by name in code-point order.
    QList<QBLabelDesign*> m_designs;
    QSet<QString> m_designNames;
    LabelLibraryCategory m_category = LabelLibraryCategory::Inventory;
    QBLabelDesign* m_showingDesigner = nullptr;
};
