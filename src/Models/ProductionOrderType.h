#pragma once

#include "Platform/RawEnum.h"

// Whether a production order builds for stock or for a customer.
enum class ProductionOrderType { Stock, Customer };

inline constexpr auto kProductionOrderTypes = makeRawEnum<ProductionOrderType>({
    {ProductionOrderType::Stock, u"stock"},
    {ProductionOrderType::Customer, u"customer"},
});
