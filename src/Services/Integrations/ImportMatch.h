#pragma once

#include "Platform/Result.h"
#include "Platform/Store/FetchDescriptor.h"
#include "Platform/Store/FieldCondition.h"

class ModelContext;
class QBInventoryItem;

// How every provider's import preview and import find the local item a
// remote row stands for: among live items only. An item marked deleted is
// waiting for cloud sync to carry its deletion, and nothing written into it
// would ever show; a row whose only match is such an item is offered as new
// and imported as a new item with the row's remote ids, the deleted one
// left as it is.
namespace ImportMatch {

// The items a row may match, narrowed by `conditions`.
FetchDescriptor<QBInventoryItem> candidates(FieldConditions conditions = {});

// The first candidate whose `field` holds `value`, the unsaved changes of
// the context included (an item an earlier row of the import made); none
// when no candidate does.
Result<QBInventoryItem*> first(ModelContext& context, int field, Value value);

}
