#pragma once

#include "Platform/Result.h"
#include "Platform/Store/ValueRows.h"

#include <QList>

#include <functional>

class EntityDescriptor;
class ModelContainer;

// The stored values of every record of one type, read on several threads
// at once, each through a read-only connection of its own, a block of rows
// at a time, and handed over block after block in id order on the calling
// thread. Only blocks a few ahead of the one handed over are read, so the
// memory held does not grow with the type. What it reads is the store's
// file: changes not yet saved are not among them.
namespace ParallelValueBlocks {

// Runs on a reading thread with the rows of `block`, a few thousand in id
// order (none for a type without records); keeps what it makes of them
// for take().
using Convert = std::function<void(ValueRows&& rows, qsizetype block)>;
// Runs on the calling thread, block after block, once that block's
// Convert has returned; false stops the reading.
using Take = std::function<bool(qsizetype block)>;

// How many blocks may be converted and not yet taken: a taker keeps that
// many slots, block % kBlocksInFlight naming the one of a block.
constexpr qsizetype kBlocksInFlight = 8;

// Whether the container's store can be read this way: a file, open for
// writing, so that a second connection reads what its own would.
bool available(const ModelContainer& container);

// Fails with the first reading's error; stopped by Take, it succeeds.
// Damage found in the file is the container's, whose writes then stop.
Result<void> read(ModelContainer& container, const EntityDescriptor& entity, const QList<int>& fields,
                  const Convert& convert, const Take& take);

}
