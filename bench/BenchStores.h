#pragma once

#include <QString>
#include <QTemporaryDir>

struct sqlite3;

// Scratch store files for benchmarks.
namespace BenchStores {

// A fresh path in a folder that lives as long as the process.
QString freshPath();
QString categoryName(int i);
sqlite3* openRaw(const QString& path);
void execRaw(sqlite3* db, const char* sql);

}
