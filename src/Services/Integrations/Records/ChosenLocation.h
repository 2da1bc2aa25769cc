#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

// The first of the sources, in the caller's order, that holds a text. An
// empty text counts as absent, so a cleared setting gives way to the next
// source.
std::optional<QString> firstGivenText(std::initializer_list<std::optional<QString>> sources);

// The store location a push sets stock at: the first of a provider's
// sources that holds a text.
inline std::optional<QString> chosenLocation(std::initializer_list<std::optional<QString>> sources)
{
    return firstGivenText(sources);
}
