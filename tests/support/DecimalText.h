#pragma once

#include "Platform/Decimal.h"

#include <QString>

// A decimal written in a test as text, so its digits stay exact.
inline Decimal dec(const char* text)
{
    return *Decimal::fromString(QString::fromUtf8(text));
}
