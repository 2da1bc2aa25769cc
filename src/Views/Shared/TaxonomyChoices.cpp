#include "Views/Shared/TaxonomyChoices.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Views/Shared/LiveInNameOrder.h"

TaxonomyChoices TaxonomyChoices::fetch(ModelContext& context)
{
    TaxonomyChoices choices;
    choices.m_categories = LiveInNameOrder::fetch<QBCategory>(context);
    choices.m_subcategories = LiveInNameOrder::fetch<QBSubcategory>(context);
    choices.m_itemTypes = LiveInNameOrder::fetch<QBItemType>(context);
    return choices;
}

QList<QBSubcategory*> TaxonomyChoices::subcategoriesOf(const QBCategory* category) const
{
    QList<QBSubcategory*> fitting;
    if (!category)
        return fitting;
    for (QBSubcategory* subcategory : m_subcategories) {
        if (subcategory->category() == category)
            fitting.append(subcategory);
    }
    return fitting;
}

QList<QBItemType*> TaxonomyChoices::itemTypesFor(const QBCategory* category, const QBSubcategory* subcategory) const
{
    if (!subcategory && !category)
        return m_itemTypes;
    QList<QBItemType*> fitting;
    for (QBItemType* type : m_itemTypes) {
        const bool fits = subcategory ? type->subcategory() == subcategory
                                      : (type->category() == category || !type->category());
        if (fits)
            fitting.append(type);
    }
    return fitting;
}
