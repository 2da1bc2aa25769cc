#pragma once

#include "Platform/Decimal.h"
#include "Views/Inventory/BulkAddRow.h"
#include "Views/Inventory/InlineRecord.h"
#include "Views/Shared/TaxonomyChoices.h"
#include "Views/Shared/ToastManager.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>

class ModelContext;
class QBCategory;
class QBComponentField;
class QBInventoryItem;
class QBItemType;
class QBSubcategory;

// What the bulk-add sheet holds and does, without widgets: the rows, the
// shared values every created item receives, the lists the pickers offer,
// the records created on the spot, and the creation of the items. The sheet
// binds to it; tests drive it directly.
class BulkAddItemsModel : public QObject {
    Q_OBJECT

public:
    // The four records a user can create from the sheet without leaving it.
    using InlineRecord = ::InlineRecord;

    explicit BulkAddItemsModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                               QObject* parent = nullptr);

    // Loads the pickers' lists and the component fields (adding the built-in
    // fields to an empty store), and switches every shared field off.
    void fetchData();
    // Creates one item per valid row and saves once. False when the save
    // failed: the user was told why, no item stays behind in the context,
    // and the sheet keeps everything as typed.
    bool createAll();

    bool isInternalComponent() const { return m_isInternalComponent; }
    void setInternalComponent(bool on);

    const QList<QBComponentField*>& componentFields() const { return m_componentFields; }
    bool sharedFieldToggle(const QString& fieldName) const { return m_sharedFieldToggles.value(fieldName); }
    void setSharedFieldToggle(const QString& fieldName, bool on);
    QString sharedFieldValue(const QString& fieldName) const { return m_sharedFieldValues.value(fieldName); }
    void setSharedFieldValue(const QString& fieldName, const QString& value);
    // A date field's value; today while it holds no readable day (reading writes nothing).
    QDate sharedFieldDate(const QString& fieldName) const;
    void setSharedFieldDate(const QString& fieldName, QDate day);
    static bool isDateField(const QString& fieldName);

    bool applyCategory() const { return m_applyCategory; }
    void setApplyCategory(bool on);
    QBCategory* selectedCategory() const { return m_selectedCategory; }
    // A new category clears the subcategory and the type.
    void setSelectedCategory(QBCategory* category);
    QBSubcategory* selectedSubcategory() const { return m_selectedSubcategory; }
    // A new subcategory clears the type.
    void setSelectedSubcategory(QBSubcategory* subcategory);
    // The item type's name, chosen or typed.
    const QString& selectedType() const { return m_selectedType; }
    void setSelectedType(const QString& type);
    const QList<QBCategory*>& categories() const { return m_choices.categories(); }
    QList<QBSubcategory*> filteredSubcategories() const;
    QList<QBItemType*> filteredItemTypes() const;

    bool applyUOM() const { return m_applyUOM; }
    void setApplyUOM(bool on);
    // A standard unit or UnitChoices::kCustomMarker.
    const QString& unitOfMeasure() const { return m_unitOfMeasure; }
    void setUnitOfMeasure(const QString& unit);
    const QString& customUOM() const { return m_customUOM; }
    void setCustomUOM(const QString& unit);
    qint64 unitsPerPackage() const { return m_unitsPerPackage; }
    void setUnitsPerPackage(qint64 units);
    QString bulkEffectiveUOM() const;

    bool applyLocation() const { return m_applyLocation; }
    void setApplyLocation(bool on);
    const QString& sharedLocation() const { return m_sharedLocation; }
    void setSharedLocation(const QString& location);

    const QList<BulkAddRow>& rows() const { return m_rows; }
    void addRow();
    // The list never runs empty: removing the last row leaves a new one.
    void removeRow(const QUuid& id);
    void setRowName(const QUuid& id, const QString& name);
    void setRowQuantity(const QUuid& id, const QString& quantity);
    void setRowUnitCost(const QUuid& id, const QString& unitCost);
    // The rows with a name that is not blank, in list order.
    QList<BulkAddRow> validRows() const;

    // "Create 3 Items".
    QString createButtonTitle() const;
    Decimal totalUnits() const;
    Decimal totalCost() const;
    // "2 items, 3 total units".
    QString summaryText() const;
    // "Total: $3.00", in US dollars as the language writes money.
    QString totalText() const;

    // The text typed in the prompt of a record to create on the spot.
    QString pendingName(InlineRecord record) const { return m_pendingNames.value(record); }
    void setPendingName(InlineRecord record, const QString& name);
    // Creates and saves the record named by its prompt and chooses it. A blank
    // name creates nothing and keeps the text; a failed save tells why and
    // leaves no record behind. True when the record was created.
    bool create(InlineRecord record);

Q_SIGNALS:
    // Any state changed; the sheet refreshes what it shows.
    void changed();
    // The lists or the component fields were loaded again.
    void listsChanged();

private:
    QMap<QString, QString> sharedComponentValues() const;
    void applySharedProperties(QBInventoryItem& item) const;
    bool createComponentField(const QString& name);
    bool createTaxonomyRecord(InlineRecord record, const QString& name);
    BulkAddRow* row(const QUuid& id);
    void reloadComponentFields();
    void resetSharedFieldInputs();

    ModelContext& m_context;
    ToastManager& m_toasts;
    bool m_isInternalComponent = false;
    QList<QBComponentField*> m_componentFields;
    QHash<QString, bool> m_sharedFieldToggles;
    QHash<QString, QString> m_sharedFieldValues;
    bool m_applyCategory = false;
    QBCategory* m_selectedCategory = nullptr;
    QBSubcategory* m_selectedSubcategory = nullptr;
    QString m_selectedType;
    bool m_applyUOM = false;
    QString m_unitOfMeasure = QStringLiteral("ea");
    QString m_customUOM;
    qint64 m_unitsPerPackage = 1;
    bool m_applyLocation = false;
    QString m_sharedLocation;
    TaxonomyChoices m_choices;
    QMap<InlineRecord, QString> m_pendingNames;
    QList<BulkAddRow> m_rows{BulkAddRow{}};
};
