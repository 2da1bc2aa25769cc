#pragma once

// The direction of one provider sync. It has no text of its own: each writer
// that puts a direction into text (the sync log, error reports, the offline
// queue) maps it itself.
enum class SyncDirection { Push, Pull, TwoWay };
