#pragma once

#include <QString>

#include <memory>

class ModelContainer;

struct sqlite3;

// Scratch store files for benchmarks.
namespace BenchStores {

// A fresh path in a folder that lives as long as the process.
QString freshPath();
// A copy of the store at source on a fresh path; aborts when it cannot copy.
QString freshCopyOf(const QString& source);
QString categoryName(int i);
// The application's store at path, autosave off, its check for damage
// done; aborts when it cannot open or is damaged.
std::unique_ptr<ModelContainer> openStore(const QString& path);
sqlite3* openRaw(const QString& path);
void execRaw(sqlite3* db, const char* sql);

}
