/*
 * Declares the record that marks one Square catalog object as excluded from imports, found by its
 * catalog id and not by its name or SKU.
 */
#pragma once

#include "Platform/Store/PersistentModel.h"

// A Square catalog object kept out of imports.
class QBSquareExclusion : public PersistentModel {
public:
    enum Field { SquareCatalogId, ItemName, Sku, ExcludedAt };

    static const EntityDescriptor& entity();
    QBSquareExclusion(const QString& squareCatalogId, const std::optional<QString>& itemName,
                       const std::optional<QString>& sku);
    // Used by the factory in entity() to make an object for a stored record; it sets no fields and
    // no exclusion time.
    explicit QBSquareExclusion(LoadTag) : PersistentModel(entity(), Construction::Load) {}

    QString squareCatalogId() const { return text(SquareCatalogId); }
    void setSquareCatalogId(const QString& id) { setValue(SquareCatalogId, id); }
    std::optional<QString> itemName() const { return optionalText(ItemName); }
    // Name and SKU are copies held by this record with no link to an inventory item, so nothing
    // here updates them when an item changes.
    void setItemName(const std::optional<QString>& name) { setValue(ItemName, optionalValue(name)); }
    std::optional<QString> sku() const { return optionalText(Sku); }
    void setSku(const std::optional<QString>& sku) { setValue(Sku, optionalValue(sku)); }
    QDateTime excludedAt() const { return time(ExcludedAt); }
    void setExcludedAt(const QDateTime& when) { setValue(ExcludedAt, when); }
};
