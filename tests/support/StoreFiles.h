#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Looks at store files from outside the store, the way another program would.
namespace StoreFiles {

// Runs SQL on the file (creating it when missing); fails the test on an error.
void runSql(const QString& path, const char* sql);
// The given column of every row the SQL returns, as text.
QStringList readStrings(const QString& path, const QString& sql, int column);
// The table's columns in their stored order.
QStringList columnsOf(const QString& path, const QString& table);
// The ON DELETE action SQLite holds for a link column ("CASCADE", "SET NULL").
QString onDeleteOf(const QString& path, const QString& table, const QString& column);
QByteArray fileHash(const QString& path);
// Every row of every table, each as its table's name and its quoted values,
// in the order of the tables' names and their rows' ids.
QStringList dump(const QString& path);
// Makes every insert into and update of the table fail with "disk is full"
// until allowWrites(), the way a full disk or a broken file refuses a save.
void failWrites(const QString& path, const QString& table);
void allowWrites(const QString& path, const QString& table);
// The same for removals of the table's rows.
void failRemovals(const QString& path, const QString& table);
void allowRemovals(const QString& path, const QString& table);

}
