#pragma once

#include "Platform/Result.h"

#include <QString>

// The error of a backup file that cannot be read. Its message is what the
// user reads: "Invalid backup file: " and why.
class BackupError {
public:
    // Apart from the store's SQLite codes, so callers can tell the two apart.
    enum Code { InvalidFile = 27001 };

    static Error invalidFile(const QString& message);
    static bool isInvalidFile(const Error& error) { return error.code == InvalidFile; }
};
