#include "Models/QBItemType.h"

#include "Models/QBCategory.h"
#include "Models/QBSubcategory.h"

const EntityDescriptor& QBItemType::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBItemType"),
                              [] { return std::unique_ptr<PersistentModel>(new QBItemType(LoadTag{})); });
        return TaxonomyFields::declare(builder)
            .link(Category, QStringLiteral("category"), &QBCategory::entity)
            .link(Subcategory, QStringLiteral("subcategory"), &QBSubcategory::entity)
            .build();
    }();
    return descriptor;
}

QBItemType::QBItemType(const QString& name, QBCategory* category, QBSubcategory* subcategory)
    : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setCategory(category);
    setSubcategory(subcategory);
    stampCreationTimes();
}

QBCategory* QBItemType::category() const
{
    return link<QBCategory>(Category);
}

void QBItemType::setCategory(QBCategory* category)
{
    setLinkedObject(Category, category);
}

QBSubcategory* QBItemType::subcategory() const
{
    return link<QBSubcategory>(Subcategory);
}

void QBItemType::setSubcategory(QBSubcategory* subcategory)
{
    setLinkedObject(Subcategory, subcategory);
}
