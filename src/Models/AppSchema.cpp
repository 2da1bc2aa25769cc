#include "Models/AppSchema.h"

#include "Models/QBAppSetting.h"
#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBShopifyExclusion.h"
#include "Models/QBSquareExclusion.h"
#include "Models/QBSubcategory.h"

const Schema& appSchema()
{
    static const Schema schema(
        {
            &QBCategory::entity(),
            &QBItemType::entity(),
            &QBSubcategory::entity(),
            &QBAppSetting::entity(),
            &QBSquareExclusion::entity(),
            &QBShopifyExclusion::entity(),
        },
        SchemaVersion{1, 0, 0});
    return schema;
}
