#pragma once

#include "Models/SyncableModel.h"
#include "Models/TaxonomyFields.h"

class QBCategory;
class QBSubcategory;

// An item type under a category and optionally a subcategory; items name
// their type by text, so no link leads from items to types.
class QBItemType : public SyncableModel {
public:
    enum Field { Category = TaxonomyFields::Count, Subcategory };

    static const EntityDescriptor& entity();
    QBItemType(const QString& name, QBCategory* category, QBSubcategory* subcategory);
    explicit QBItemType(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    QString name() const { return text(TaxonomyFields::Name); }
    void setName(const QString& name) { setValue(TaxonomyFields::Name, name); }
    QBCategory* category() const;
    void setCategory(QBCategory* category);
    QBSubcategory* subcategory() const;
    void setSubcategory(QBSubcategory* subcategory);
};
