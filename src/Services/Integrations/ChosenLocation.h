#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

// The store location a push sets stock at: the first of a provider's
// sources, in the provider's order, that holds a text. An empty text counts
// as absent, so a cleared setting gives way to the next source.
std::optional<QString> chosenLocation(std::initializer_list<std::optional<QString>> sources);
