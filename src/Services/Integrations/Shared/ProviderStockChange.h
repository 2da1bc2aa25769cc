#pragma once

#include <QtGlobal>

#include <optional>

// Where the shop's stock of an item is counted both here and at a provider,
// each side sends the other what changed, never a figure that would undo
// what changed there. The baseline is the local count that the provider's
// count stood for at the last sync.

// The count to set at the provider: the count it `held` plus the local
// change since `baseline`; without a baseline the local `quantity` whole,
// as for a variant new to the item. Saturates at the ends of 64 bits.
qint64 providerCountToSet(qint64 held, qint64 quantity, std::optional<qint64> baseline);

// The local count after an import: `quantity` moved by the provider's
// change since `baseline`. Local sales never take it below 0, but a count
// the provider itself holds below 0 (oversold there) stays as low.
qint64 importedQuantity(qint64 quantity, qint64 baseline, qint64 remote);
