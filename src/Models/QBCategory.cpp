#include "Models/QBCategory.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"

const EntityDescriptor& QBCategory::entity()
{
    static const EntityDescriptor descriptor = [] {
        EntityBuilder builder(QStringLiteral("QBCategory"),
                              [] { return std::unique_ptr<PersistentModel>(new QBCategory(LoadTag{})); });
        return TaxonomyFields::declare(builder)
            .list(QStringLiteral("itemTypes"), &QBItemType::entity, QStringLiteral("category"),
                  DeleteRule::Nullify)
            .list(QStringLiteral("subcategories"), &QBSubcategory::entity, QStringLiteral("category"),
                  DeleteRule::Nullify)
            .list(QStringLiteral("items"), &QBInventoryItem::entity, QStringLiteral("category"),
                  DeleteRule::Nullify)
            .build();
    }();
    return descriptor;
}

QBCategory::QBCategory(const QString& name) : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    stampCreationTimes();
}

QList<QBItemType*> QBCategory::itemTypes() const
{
    return list<QBItemType>(ItemTypes);
}

QList<QBSubcategory*> QBCategory::subcategories() const
{
    return list<QBSubcategory>(Subcategories);
}

QList<QBInventoryItem*> QBCategory::items() const
{
    return list<QBInventoryItem>(Items);
}
