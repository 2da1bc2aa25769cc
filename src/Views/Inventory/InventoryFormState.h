#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class QBCategory;
class QBComponentField;
class QBInventoryItem;
class QBSubcategory;

// Everything the item form holds while it is open, as the user left it: texts
// exactly as typed, choices as records of the main context. Loading fills it
// from an item, the sections edit it, saving reads it back into the item.
struct InventoryFormState {
    QString name;
    QString sku;
    // Locked while `internalSkuLocked`; given a generated value when an empty one is saved.
    QString internalSku;
    bool internalSkuLocked = true;
    QString barcode;
    QString itemDescription;

    QBCategory* selectedCategory = nullptr;
    QBSubcategory* selectedSubcategory = nullptr;
    // An item type's name; empty means none.
    QString type;

    qint64 quantity = 0;
    QString unitCostString;
    // Empty means no sale price.
    QString salePriceString;
    qint64 reorderPoint = 0;
    qint64 reorderQuantity = 0;
    // A standard unit, or UnitChoices::kCustomMarker for the unit in `customUOM`.
    QString unitOfMeasure = QStringLiteral("ea");
    qint64 unitsPerPackage = 1;
    QString customUOM;
    QString location;

    bool isSerialized = false;
    bool isWholesale = false;
    bool isManufactured = false;
    bool noRetailItem = false;
    QBInventoryItem* wholesaleLinkedItem = nullptr;
    QString wholesaleSearch;
    bool syncToGoogle = false;
    bool syncToSquare = false;
    bool syncToShopify = false;
    bool linkToSquare = false;
    QBInventoryItem* selectedSquareImport = nullptr;
    QString squareImportSearch;
    bool linkToShopify = false;
    QBInventoryItem* selectedShopifyImport = nullptr;
    QString shopifyImportSearch;
    bool linkToLocalItem = false;
    QBInventoryItem* selectedLocalItem = nullptr;
    QString localItemSearch;

    std::optional<QByteArray> itemImageData;
    bool showingBarcodeScanner = false;
    QMap<QString, QString> componentFieldValues;
    QList<QBComponentField*> componentFields;
    // Loading has finished; the classification reactions act only from then on.
    bool didLoadExistingData = false;

    bool showingNewCategory = false;
    QString newCategoryName;
    bool showingNewSubcategory = false;
    QString newSubcategoryName;
    bool showingNewType = false;
    QString newTypeName;
    bool showingNewComponentField = false;
    QString newComponentFieldName;
    std::optional<QString> editingLinkField;

    // `customUOM` as typed when the custom unit is chosen, else `unitOfMeasure`.
    QString effectiveUOM() const;
};
