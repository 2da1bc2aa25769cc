#pragma once

#include "Platform/Decimal.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Shared/TaxonomyChoices.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class ModelContext;
class QBCategory;
class QBSubcategory;
class SyncManager;

// What the bulk edit sheet sets: each value is written only while its
// switch is on, and keeps what the user chose while the switch is off.
struct BulkEditState {
    bool applyCategory = false;
    QBCategory* selectedCategory = nullptr;
    bool applySubcategory = false;
    QBSubcategory* selectedSubcategory = nullptr;
    bool applyType = false;
    QString selectedType;
    bool applyLocation = false;
    QString location;
    bool applyReorderPoint = false;
    qint64 reorderPoint = 0;
    bool applySalePrice = false;
    Decimal salePrice;
    bool applySyncToSquare = false;
    bool syncToSquare = false;
    bool applySyncToGoogle = false;
    bool syncToGoogle = false;
    bool applySyncToShopify = false;
    bool syncToShopify = false;
    bool applyIsComponent = false;
    bool isComponent = false;

    bool hasChanges() const;
};

// The bulk edit sheet without its widgets: the marked items' identities,
// the choice lists, the switches and values, and the apply with its pushes.
class BulkEditInventoryModel : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMaxReorderPoint = 9999;

    BulkEditInventoryModel(ModelContext& context, QSet<PersistentIdentifier> selectedIDs,
                           std::function<void()> onComplete,
                           InventoryFormServices services = InventoryFormServices::shared(), QObject* parent = nullptr);

    BulkEditState& state() { return m_state; }
    const BulkEditState& state() const { return m_state; }
    const QSet<PersistentIdentifier>& selectedIDs() const { return m_selectedIDs; }

    // The sheet came on screen: the lists are read again.
    void appear();
    const QList<QBCategory*>& categories() const { return m_taxonomy.categories(); }
    const QList<QBSubcategory*>& allSubcategories() const { return m_taxonomy.allSubcategories(); }
    const QList<QBItemType*>& allItemTypes() const { return m_taxonomy.allItemTypes(); }
    // "Widgets (Parts)", or the name alone without a category.
    static QString subcategoryLabel(const QBSubcategory& subcategory);

    // "N items selected" and "Apply to N Items": N counts the identities.
    QString headerText() const;
    QString applyTitle() const;

    // Writes every switched-on field into the marked items that still live,
    // stamps and saves them once; then "Updated N items", the pushes left
    // running, onComplete and finished(). With no item left, the error
    // "No items found to update" and the sheet stays. A failed save is told
    // and taken back; the sheet then stays with its choices. Returns whether
    // it applied.
    bool applyChanges();

Q_SIGNALS:
    // Applied: the sheet closes.
    void finished();

private:
    void write(QBInventoryItem& item) const;

    ModelContext& m_context;
    QSet<PersistentIdentifier> m_selectedIDs;
    std::function<void()> m_onComplete;
    InventoryFormServices m_services;
    TaxonomyChoices m_taxonomy;
    BulkEditState m_state;
};
