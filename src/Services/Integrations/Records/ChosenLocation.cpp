/*
 * Returns a copy of the first non-empty text, or nullopt when the list is empty or holds none.
 */
#include "Services/Integrations/Records/ChosenLocation.h"

std::optional<QString> firstGivenText(std::initializer_list<std::optional<QString>> sources)
{
    for (const std::optional<QString>& source : sources) {
        if (source && !source->isEmpty())
            return source;
    }
    return std::nullopt;
}
