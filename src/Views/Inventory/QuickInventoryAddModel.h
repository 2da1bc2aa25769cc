#pragma once

#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBCategory;
class QBInventoryItem;

// What the quick-add sheet holds and does, without widgets: the code, the
// lookup of the item that carries it, the stock adjustment of a found item,
// the fields of a new item and its creation. The item and category lists
// follow the store while the sheet is open. Changes and creations are told
// by a banner in the sheet; only a failed save shows a toast.
class QuickInventoryAddModel : public QObject {
    Q_OBJECT

public:
    enum class SearchState { Idle, Found, NotFound };

    explicit QuickInventoryAddModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                    QObject* parent = nullptr);

    // The live items in name order and the live categories in name order.
    const QList<QBInventoryItem*>& allItems();
    const QList<QBCategory*>& categories() const { return m_categories; }

    // The first item of `items` whose barcode or SKU, lower-cased, equals the
    // code lower-cased; the barcode is compared before the SKU of each item.
    // The code is trimmed by the caller, the stored texts never are.
    static QBInventoryItem* itemCarrying(const QList<QBInventoryItem*>& items, const QString& code);

    const QString& scannedCode() const { return m_scannedCode; }
    void setScannedCode(const QString& code);
    SearchState searchState() const { return m_searchState; }
    QBInventoryItem* matchedItem() const { return m_matchedItem; }
    const std::optional<QString>& statusMessage() const { return m_statusMessage; }

    // "Lookup" works while the code is not blank.
    bool canLookup() const;
    // The card below the code row shows while the code is not empty.
    bool showsResultArea() const { return !m_scannedCode.isEmpty(); }
    void lookupCode();
    // A code handed over by the barcode entry sheet: shown and looked up at once.
    void lookUpScannedCode(const QString& code);

    qint64 adjustQuantity() const { return m_adjustQuantity; }
    void setAdjustQuantity(qint64 amount);
    // "−" and "+" stop at the ends of the 64-bit range.
    bool canLowerAdjustQuantity() const;
    bool canRaiseAdjustQuantity() const;
    void lowerAdjustQuantity();
    void raiseAdjustQuantity();
    bool isRemoval() const { return m_adjustQuantity < 0; }
    // "Add 3 to Stock" or "Remove 3 from Stock".
    QString adjustButtonTitle() const;
    // False while the item's new quantity would not fit in 64 bits.
    bool canAdjust(const QBInventoryItem& item) const;
    // Writes the new quantity, stamps and saves the item. On a failed save the
    // item is put back as it was, the user is told why and the card stays.
    bool addToExisting(QBInventoryItem* item);

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const QString& sku() const { return m_sku; }
    void setSku(const QString& sku);
    qint64 quantity() const { return m_quantity; }
    void setQuantity(qint64 quantity);
    const QString& unitCostString() const { return m_unitCostString; }
    void setUnitCostString(const QString& cost);
    QBCategory* selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(QBCategory* category);
    const QString& location() const { return m_location; }
    void setLocation(const QString& location);

    // "No item found for "<code>"", following the code as it is typed.
    QString notFoundTitle() const;
    bool canCreate() const;
    void generateSku();
    // Inserts and saves the new item with the code as its barcode. On a failed
    // save nothing stays inserted, the user is told why and the card keeps its fields.
    bool createNewItem();

    void resetForNextScan();
    void resetNewItemFields();

Q_SIGNALS:
    void changed();
    // The categories were loaded again.
    void listsChanged();

private:
    void onStoreChanged(const ChangeSet& changes);
    bool changesItemList(const ChangeSet& changes);
    void reloadItems();
    void reloadCategories();
    void finish(const QString& message);

    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBInventoryItem*> m_allItems;
    bool m_itemsStale = true;
    QList<QBCategory*> m_categories;

    QString m_scannedCode;
    QBInventoryItem* m_matchedItem = nullptr;
    SearchState m_searchState = SearchState::Idle;
    QString m_name;
    QString m_sku;
    qint64 m_quantity = 1;
    QString m_unitCostString;
    QBCategory* m_selectedCategory = nullptr;
    QString m_location;
    qint64 m_adjustQuantity = 1;
    std::optional<QString> m_statusMessage;
};
