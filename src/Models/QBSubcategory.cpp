#include "Models/QBSubcategory.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"

const EntityDescriptor& QBSubcategory::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBSubcategory"),
                              [] { return std::unique_ptr<PersistentModel>(new QBSubcategory(LoadTag{})); });
        return TaxonomyFields::declare(builder)
            .link(Category, QStringLiteral("category"), &QBCategory::entity)
            .list(QStringLiteral("itemTypes"), &QBItemType::entity, QStringLiteral("subcategory"),
                  DeleteRule::Nullify)
            .list(QStringLiteral("items"), &QBInventoryItem::entity, QStringLiteral("subcategory"),
                  DeleteRule::Nullify)
            .build();
    }();
    return descriptor;
}

QBSubcategory::QBSubcategory(const QString& name, QBCategory* category)
    : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setCategory(category);
    stampCreationTimes();
}

QBCategory* QBSubcategory::category() const
{
    return link<QBCategory>(Category);
}

void QBSubcategory::setCategory(QBCategory* category)
{
    setLinkedObject(Category, category);
}

QList<QBItemType*> QBSubcategory::itemTypes() const
{
    return list<QBItemType>(ItemTypes);
}

QList<QBInventoryItem*> QBSubcategory::items() const
{
    return list<QBInventoryItem>(Items);
}
