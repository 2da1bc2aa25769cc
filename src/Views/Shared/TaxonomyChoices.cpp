#include "Views/Shared/TaxonomyChoices.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/NameOrder.h"
#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTaxonomyChoices, "com.marrowindgear.quenbridge.TaxonomyChoices")

namespace {

template <typename T>
QList<T*> liveByName(ModelContext& context)
{
    auto fetched = context.fetchLive<T>();
    if (!fetched) {
        qCWarning(lcTaxonomyChoices) << "Could not load" << T::entity().name() << ":" << fetched.error().message;
        return {};
    }
    QList<T*> records = fetched.value();
    NameOrder::sortByName(records, [](const T* record) { return record->name(); });
    return records;
}

}

TaxonomyChoices TaxonomyChoices::fetch(ModelContext& context)
{
    TaxonomyChoices choices;
    choices.m_categories = liveByName<QBCategory>(context);
    choices.m_subcategories = liveByName<QBSubcategory>(context);
    choices.m_itemTypes = liveByName<QBItemType>(context);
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
