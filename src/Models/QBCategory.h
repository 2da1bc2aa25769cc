#pragma once

#include "Models/SyncableModel.h"
#include "Models/TaxonomyFields.h"

class QBInventoryItem;
class QBItemType;
class QBSubcategory;

// A category of items, with its item types, subcategories and items.
class QBCategory : public SyncableModel {
public:
    using Field = TaxonomyFields::Field;
    enum List { ItemTypes, Subcategories, Items };

    static const EntityDescriptor& entity();
    explicit QBCategory(const QString& name);
    explicit QBCategory(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString name() const { return text(TaxonomyFields::Name); }
    void setName(const QString& name) { setValue(TaxonomyFields::Name, name); }

    QList<QBItemType*> itemTypes() const;
    QList<QBSubcategory*> subcategories() const;
    // Includes items marked deleted.
    QList<QBInventoryItem*> items() const;
};
