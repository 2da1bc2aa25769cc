#pragma once

#include "Platform/Decimal.h"
#include "Views/BOM/BOMFormMode.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

class ModelContext;
class QBBOM;
class QBBOMItem;
class QBInventoryItem;

// The state and rules of the bill-of-materials form: name, description,
// output item and quantity, and the component rows, each an item and an
// exact decimal quantity above 0, stored as typed. Nothing reaches the store
// before save(). Editing matches rows to stored lines one to one, so a line
// keeps its sync identity while a row of its item is left for it, the row
// filled from it first; lines marked deleted are left out throughout. A failed save says so, keeps
// every row and leaves the stored bill as it was.
class BOMFormModel : public QObject {
    Q_OBJECT

public:
    // One row of the component editor; `id` tells rows apart on screen and is
    // never stored. `line` is the stored line the row was filled from, if any.
    struct ComponentEntry {
        QUuid id;
        QBInventoryItem* item = nullptr;
        Decimal quantity{1};
        const QBBOMItem* line = nullptr;
    };

    BOMFormModel(ModelContext& context, BOMFormMode mode, ToastManager& toasts = ToastManager::shared(),
                 QObject* parent = nullptr);

    ModelContext& context() const { return m_context; }
    QBBOM* editingBOM() const { return m_mode.editing; }
    // "Create BOM" or "Edit BOM".
    QString navigationTitle() const;
    // "Create" or "Save".
    QString confirmTitle() const;

    // Takes the edited bill's values and one row per live line, in line order.
    void loadExistingData();

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const QString& bomDescription() const { return m_description; }
    void setBomDescription(const QString& description);
    QBInventoryItem* outputItem() const { return m_outputItem; }
    void setOutputItem(QBInventoryItem* item);
    qint64 outputQuantity() const { return m_outputQuantity; }
    void setOutputQuantity(qint64 quantity);

    const QList<ComponentEntry>& components() const { return m_components; }
    // A row with no item and quantity 1, at the end.
    void addComponent();
    void removeComponent(const QUuid& id);
    void setComponentItem(const QUuid& id, QBInventoryItem* item);
    void setComponentQuantity(const QUuid& id, const Decimal& quantity);

    // A name with more than blanks and tabs, and no row refused.
    bool isValid() const;
    // A quantity of 0 or less: the row is marked and the form cannot be saved.
    static bool isRefused(const ComponentEntry& entry);
    // The row's quantity as typed times its item's cost per piece; 0 without an item.
    static Decimal lineCost(const ComponentEntry& entry);
    // The sum of the rows' line costs, exact and unrounded.
    Decimal estimatedCost() const;
    // Writes and saves, then says "BOM saved". False when the form is not
    // valid or the save failed (the failure is shown and the rows stay).
    bool save();

Q_SIGNALS:
    // A field or a row's item or quantity changed: costs and validity may differ.
    void changed();
    // Rows were added, removed or loaded.
    void componentsChanged();
    void saved();

private:
    ComponentEntry* entry(const QUuid& id);
    void writeFields(QBBOM& bom) const;
    // Rows that name an item still in the store, in row order.
    QList<const ComponentEntry*> rowsWithItem() const;
    bool saveNew();
    bool saveEdited(QBBOM& bom);

    ModelContext& m_context;
    ToastManager& m_toasts;
    BOMFormMode m_mode;
    QString m_name;
    QString m_description;
    QBInventoryItem* m_outputItem = nullptr;
    qint64 m_outputQuantity = 1;
    QList<ComponentEntry> m_components;
};
