#include "StoreFiles.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <initializer_list>

namespace StoreFiles {

void runSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

QStringList readStrings(const QString& path, const QString& sql, int column)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    QStringList strings;
    while (sqlite3_step(statement) == SQLITE_ROW)
        strings.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return strings;
}

QStringList dump(const QString& path)
{
    QStringList rows;
    const QStringList tables = readStrings(
        path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), 0);
    for (const QString& table : tables) {
        QStringList quoted;
        for (const QString& column : columnsOf(path, table))
            quoted.append(u"quote(\"" + column + u"\")");
        const QString sql = u"SELECT '" + table + u": ' || " + quoted.join(u" || ',' || ") + u" FROM \"" + table
            + u"\" ORDER BY rowid";
        rows.append(readStrings(path, sql, 0));
    }
    return rows;
}

QStringList columnsOf(const QString& path, const QString& table)
{
    return readStrings(path, u"PRAGMA table_info(\"" + table + u"\")", 1);
}

QString onDeleteOf(const QString& path, const QString& table, const QString& column)
{
    const QStringList columns = readStrings(path, u"PRAGMA foreign_key_list(\"" + table + u"\")", 3);
    const QStringList actions = readStrings(path, u"PRAGMA foreign_key_list(\"" + table + u"\")", 6);
    const qsizetype at = columns.indexOf(column);
    return at < 0 ? QString() : actions.at(at);
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

namespace {

// A trigger per event that aborts the statement as a full disk would.
void failEvents(const QString& path, const QString& table, std::initializer_list<const char*> events)
{
    for (const char* event : events) {
        const QString sql = QStringLiteral("CREATE TRIGGER \"fail_%1_%2\" BEFORE %2 ON \"%1\" "
                                           "BEGIN SELECT RAISE(ABORT, 'disk is full'); END")
                                .arg(table, QLatin1String(event));
        runSql(path, sql.toUtf8().constData());
    }
}

void allowEvents(const QString& path, const QString& table, std::initializer_list<const char*> events)
{
    for (const char* event : events) {
        const QString sql = QStringLiteral("DROP TRIGGER \"fail_%1_%2\"").arg(table, QLatin1String(event));
        runSql(path, sql.toUtf8().constData());
    }
}

}

void failWrites(const QString& path, const QString& table)
{
    failEvents(path, table, {"INSERT", "UPDATE"});
}

void allowWrites(const QString& path, const QString& table)
{
    allowEvents(path, table, {"INSERT", "UPDATE"});
}

void failRemovals(const QString& path, const QString& table)
{
    failEvents(path, table, {"DELETE"});
}

void allowRemovals(const QString& path, const QString& table)
{
    allowEvents(path, table, {"DELETE"});
}

}
