#pragma once

#include <utility>

// Stores a value and tells whether it differed, so a model announces only
// real changes.
template <typename T>
bool assignIfChanged(T& field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}
