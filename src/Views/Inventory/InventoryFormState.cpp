#include "Views/Inventory/InventoryFormState.h"

#include "Views/Shared/UnitChoices.h"

QString InventoryFormState::effectiveUOM() const
{
    return UnitChoices::effectiveUnit(unitOfMeasure, customUOM);
}
