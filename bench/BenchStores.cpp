#include "BenchStores.h"

#include "Models/AppSchema.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace BenchStores {

QString freshPath()
{
    static QTemporaryDir dir;
    static int counter = 0;
    return dir.filePath(QStringLiteral("bench-%1.store").arg(++counter));
}

QString freshCopyOf(const QString& source)
{
    const QString copy = freshPath();
    if (!QFile::copy(source, copy))
        std::abort();
    return copy;
}

QString categoryName(int i)
{
    // Spread names so the sort has real work to do.
    return QStringLiteral("Category %1").arg((i * 7919) % 100'003, 6, 10, QLatin1Char('0'));
}

std::unique_ptr<ModelContainer> openStore(const QString& path)
{
    auto opened = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(path));
    if (!opened)
        std::abort();
    opened.value()->mainContext().setAutosaveEnabled(false);
    // The check of the file would run beside what is measured.
    if (!opened.value()->waitForIntegrityCheck())
        std::abort();
    return std::move(opened).value();
}

sqlite3* openRaw(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        std::abort();
    execRaw(db, "PRAGMA journal_mode = WAL");
    return db;
}

void execRaw(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error);
        std::abort();
    }
}

}
