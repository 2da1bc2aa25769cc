#include "Services/Integrations/ImportMatch.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContext.h"

namespace ImportMatch {

FetchDescriptor<QBInventoryItem> candidates(FieldConditions conditions)
{
    FetchDescriptor<QBInventoryItem> descriptor = FetchDescriptor<QBInventoryItem>::where(std::move(conditions));
    descriptor.liveOnly = true;
    return descriptor;
}

Result<QBInventoryItem*> first(ModelContext& context, int field, Value value)
{
    auto found = context.fetch(candidates({FieldCondition::equal(field, std::move(value))}));
    if (!found)
        return found.error();
    return found.value().isEmpty() ? nullptr : found.value().constFirst();
}

}
