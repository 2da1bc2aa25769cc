#include "Services/CSV/CSVText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QStringList kKnownHeaders{QStringLiteral("name"),       QStringLiteral("sku"),   QStringLiteral("quantity"),
                                QStringLiteral("item sku"),   QStringLiteral("serial number"),
                                QStringLiteral("first name"), QStringLiteral("title")};

void breakRule(const char* rule, const QString& field)
{
    std::fprintf(stderr, "%s: \"%s\"\n", rule, qUtf8Printable(field));
    std::abort();
}

// Every field written by esc() and read back comes back as it was.
void checkRoundTrip(const QStringList& fields)
{
    QString line;
    for (const QString& field : fields)
        line += CSVText::esc(field) + u',';
    line += u"end\n";
    const CSVTable read = CSVText::parseCSV(line);
    if (read.size() != 1 || read.unclosedQuoteLine())
        breakRule("a written line does not read as one row", line);
    const QStringList back = read.at(0);
    if (back.size() != fields.size() + 1)
        breakRule("a written line does not read as its fields", line);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (CSVText::withoutFormulaGuard(back.at(i)) != fields.at(i))
            breakRule("a written field does not come back", fields.at(i));
    }
}

}

// Outside bytes as a CSV file a user picked: read (byte-order mark, UTF-8,
// quotes), the header row matched and mapped to import keys, every data row
// read under them, and every field written out and read back again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto table = CSVText::readCSVData(QByteArrayView(data, qsizetype(size)));
    if (!table)
        return 0;
    const CSVTable& rows = table.value();
    const QStringList headers = CSVText::headerRow(rows);
    const CSVText::HeaderAnalysis analysis = CSVText::analyzeHeaders(headers, kKnownHeaders);
    CSVText::ColumnMapping mapping;
    for (const CSVText::HeaderMatch& match : analysis.matched)
        mapping.insert(match.csvHeader.trimmed(), match.knownHeader);
    for (qsizetype i = 0; i < analysis.unmatched.size(); ++i)
        mapping.insert(analysis.unmatched.at(i), kKnownHeaders.at(i % kKnownHeaders.size()));
    const auto layout = CSVText::rowLayout(rows, mapping);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const CSVRowMap row(layout, rows, r);
        for (const QString& key : row.keys()) {
            if (!row.contains(key))
                breakRule("a key the row holds reads as absent", key);
            (void)CSVText::nilIfEmpty(row.value(key));
        }
        checkRoundTrip(rows.at(r));
    }
    return 0;
}
