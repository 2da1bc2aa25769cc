#pragma once

#include <QString>
#include <QtGlobal>

class SqliteConnection;

// A connection setting (a pragma with a whole-number value) changed for as
// long as this lives, the value before put back after. These settings change
// how fast work runs, never what it does, so a refusal is let pass.
class ScopedPragma {
public:
    ScopedPragma(SqliteConnection& connection, QString pragma, qint64 value);
    ~ScopedPragma();
    ScopedPragma(const ScopedPragma&) = delete;
    ScopedPragma& operator=(const ScopedPragma&) = delete;

    static qint64 current(SqliteConnection& connection, const QString& pragma);

private:
    SqliteConnection& m_connection;
    QString m_pragma;
    qint64 m_previous = 0;
};
