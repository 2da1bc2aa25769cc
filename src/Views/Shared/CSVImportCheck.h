#pragma once

#include "Services/CSV/CSVService.h"

#include <QStringList>

// A file waiting for its column mapping: read and checked once, with the
// trimmed header cells the mapping sheet lists.
struct PendingCSVImport {
    CSVService::Table table;
    QStringList headers;
};

// The check every CSV import with known headers runs before it imports
// (inventory, customers, serialized units) on the parsed file: give up on a
// file without rows, trim the header cells and match them against the
// import's known headers. An unmatched header sends the user to the
// column-mapping sheet first.
class CSVImportCheck {
public:
    enum class Outcome { Empty, NeedsMapping, Ready };

    CSVImportCheck(CSVService::Table table, const QStringList& knownHeaders);

    Outcome outcome() const { return m_outcome; }
    // The first row's cells, trimmed: what the mapping sheet lists.
    const QStringList& csvHeaders() const { return m_csvHeaders; }
    const QStringList& knownHeaders() const { return m_knownHeaders; }
    // The file, header row first.
    const CSVService::Table& table() const { return m_table; }
    // The file and its headers, to wait for the mapping sheet's answer.
    PendingCSVImport takePending() { return {std::move(m_table), m_csvHeaders}; }

private:
    CSVService::Table m_table;
    QStringList m_csvHeaders;
    QStringList m_knownHeaders;
    Outcome m_outcome = Outcome::Empty;
};
