#pragma once

#include "Platform/Result.h"

// What a failure of the store file means to the person at the machine,
// worded by SQLite's result code: a user told "not a store" may delete a
// good one whose folder merely lacks permission.
namespace StoreErrors {

inline QString alreadyRunning() { return QStringLiteral("Quenbridge is already running."); }
// A write that waited its limit for another program's write lock.
inline QString inUse() { return QStringLiteral("The store is in use by another program."); }

// The error for a failure to open or read the store file at `path`.
Error openFailure(const QString& path, const Error& cause);
// Whether the code says the file's pages cannot be trusted.
bool isDamage(int code);

}
