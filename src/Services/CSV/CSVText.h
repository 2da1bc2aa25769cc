#pragma once

#include "Platform/Result.h"
#include "Services/CSV/CSVRowMap.h"
#include "Services/CSV/CSVTable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The text side of every CSV exchange, one dialect: comma as the only
// separator, double quote as the only quote, a doubled quote for a literal
// one; LF, CR or CRLF read as a line end, LF written. Line ends inside a
// quoted field are kept as written. Files are UTF-8 and written without a
// byte-order mark. Characters are judged as the user sees them: a comma or
// a quote that a combining mark follows is text.
//
// Reading, writing and header matching need nothing of the store, so they
// stand apart here; CSVService offers them with the rest.
class CSVText {
public:
    CSVText() = delete;

    // One column of the file's header row and the known header it matched.
    struct HeaderMatch {
        QString csvHeader;
        QString knownHeader;
        friend bool operator==(const HeaderMatch&, const HeaderMatch&) = default;
    };
    struct HeaderAnalysis {
        QList<HeaderMatch> matched;
        QStringList unmatched;
    };
    // CSV header (trimmed, case as written) to the known header it is read as.
    using ColumnMapping = QHash<QString, QString>;
    using Table = CSVTable;

    // Rows of fields, untrimmed; blank lines (and lines of one empty quoted
    // section) give no row. Only a field's first character opens a quoted
    // section: a quote later in a field is a character of it. Nothing
    // fails: an unclosed quote takes the rest of the text into the last
    // field, and the table tells where it opened.
    static Table parseCSV(QStringView text);
    // The imports refuse a table whose text ended inside a quoted section:
    // "The file has a quote that is never closed (line N)."
    static Result<void> checkQuotesClosed(const Table& table);

    // One field ready to join with commas. A text starting with = + - @ TAB
    // or CR gets an apostrophe in front so no spreadsheet runs it; so does
    // one starting with an apostrophe or a combining mark, so that the
    // imports can drop the guard again. A text holding a comma, a quote or
    // a line end (LF or CR) is quoted, its quotes doubled.
    static QString esc(const std::optional<QString>& value);
    static bool needsFormulaGuard(QStringView text);
    // A field as the imports read it: without the apostrophe esc() put in
    // front, so every exported text comes back as it was.
    static QStringView withoutFormulaGuard(QStringView text);
    // Trimmed of blanks (line ends stay); none when nothing is left.
    static std::optional<QString> nilIfEmpty(const std::optional<QString>& value);
    static std::optional<QString> nilIfEmpty(const QString& value);

    // Writes the text atomically, replacing the file; the error says why not.
    static Result<void> writeCSVFile(const QString& path, const QString& text);
    // Bytes read so far, out of the file's size; told after each piece.
    using ReadProgress = std::function<void(qint64 done, qint64 total)>;
    // The file parsed as parseCSV parses its text, read a mebibyte at a
    // time: the file is never held whole, its table once. A leading
    // byte-order mark is dropped. A file that cannot be read, is not UTF-8
    // or has a quote that never closes is an error saying so, as the
    // screens show it.
    static Result<Table> readCSVTable(const QString& path, const ReadProgress& progress = {});
    // The same for a file's bytes already in memory.
    static Result<Table> readCSVData(QByteArrayView bytes);

    // Which headers (trimmed and lower-cased, canonical form) equal a known
    // header; the first known header that equals one wins. Texts are
    // returned as passed.
    static HeaderAnalysis analyzeHeaders(const QStringList& csvHeaders, const QStringList& knownHeaders);
    // The first row's cells as the imports read them (without a formula
    // guard); none for a table without rows.
    static QStringList headerRow(const Table& table);
    // The key each header cell is read under: the cell trimmed, replaced by
    // the mapping's value when the mapping has one for it, lower-cased.
    static QStringList importKeys(const QStringList& headerRow, const std::optional<ColumnMapping>& mapping);
    // The first row's import keys as a layout the data rows share.
    static std::shared_ptr<const CSVRowMap::Layout> rowLayout(const Table& table,
                                                            const std::optional<ColumnMapping>& mapping);
};
