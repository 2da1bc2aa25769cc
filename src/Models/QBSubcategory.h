#pragma once

#include "Models/SyncableModel.h"
#include "Models/TaxonomyFields.h"

class QBCategory;
class QBInventoryItem;
class QBItemType;

// A subcategory, normally under one category.
class QBSubcategory : public SyncableModel {
public:
    enum Field { Category = TaxonomyFields::Count };
    enum List { ItemTypes, Items };

    static const EntityDescriptor& entity();
    QBSubcategory(const QString& name, QBCategory* category);
    explicit QBSubcategory(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString name() const { return text(TaxonomyFields::Name); }
    void setName(const QString& name) { setValue(TaxonomyFields::Name, name); }
    QBCategory* category() const;
    void setCategory(QBCategory* category);

    QList<QBItemType*> itemTypes() const;
    // Includes items marked deleted.
    QList<QBInventoryItem*> items() const;
};
