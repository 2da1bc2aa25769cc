#pragma once

#include <QList>

class ModelContext;
class QBCategory;
class QBItemType;
class QBSubcategory;

// The categories, subcategories and item types a form offers, each list
// without deleted records and in name order, and the subcategories and types
// that fit the current choice. Records are compared by identity: a context
// holds one object per stored record.
class TaxonomyChoices {
public:
    // A list whose fetch fails is empty; the form still opens.
    static TaxonomyChoices fetch(ModelContext& context);

    const QList<QBCategory*>& categories() const { return m_categories; }
    const QList<QBSubcategory*>& allSubcategories() const { return m_subcategories; }
    const QList<QBItemType*>& allItemTypes() const { return m_itemTypes; }

    // The subcategories of the category; none without a category.
    QList<QBSubcategory*> subcategoriesOf(const QBCategory* category) const;
    // Those of the subcategory when one is chosen; else, with a category, its
    // own types and the types of no category; else all of them.
    QList<QBItemType*> itemTypesFor(const QBCategory* category, const QBSubcategory* subcategory) const;

private:
    QList<QBCategory*> m_categories;
    QList<QBSubcategory*> m_subcategories;
    QList<QBItemType*> m_itemTypes;
};
