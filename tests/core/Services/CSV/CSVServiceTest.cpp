/*
 * Pins down the CSV dialect from both ends: text and files parsed into tables, fields escaped for
 * writing, headers matched to import keys, and rows compared with the categories, subcategories
 * and types in a store. Parse cases run through the in-memory parser and the file reader, which
 * have to agree. The writing tests check that escaped text comes back unchanged once it is parsed
 * and its formula guard is removed. The hierarchy tests parse a text and analyse it against a
 * temporary store.
 */
#include "TempStore.h"
#include "StoreFiles.h"

#include "Models/QBCategory.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Services/CSV/CSVService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// Failures show the rows, not the table's bytes.
void PrintTo(const CSVTable& table, std::ostream* out)
{
    // GoogleTest finds this function by argument-dependent lookup, so it stands beside CSVTable at
    // global scope and not in the unnamed namespace below.
    for (const QStringList& row : table.toList())
        *out << "\n[" << row.join(u'|').toStdString() << "]";
}

namespace {

using Table = CSVService::Table;

struct ParseCase {
    const char16_t* text;
    Table expected;
};

QString u(const char16_t* text)
{
    // Without a length, fromUtf16 stops at the first zero, so a case cannot contain a null
    // character.
    return QString::fromUtf16(text);
}

// The file holding these bytes, read back as a table.
Result<Table> readAsFile(const QByteArray& bytes, const CSVService::ReadProgress& progress = {})
{
    // The folder and its file are gone once this returns, so callers work with the table alone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.csv"));
    QFile file(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so needs a void function.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    // Closing flushes the buffered bytes. Without it the reader could open a file that is still
    // short.
    file.close();
    return CSVService::readCSVTable(path, progress);
}

// The text parses to the table, and a file holding it reads as the same table.
void expectParsedBothWays(const QString& text, const Table& expected)
{
    EXPECT_EQ(CSVService::parseCSV(text), expected) << text.toStdString();
    const auto read = readAsFile(text.toUtf8());
    // Stops before value() is taken from a failed result. It leaves this helper only, and the
    // caller goes on with its next case.
    ASSERT_TRUE(read.ok()) << text.toStdString();
    EXPECT_EQ(read.value(), expected) << "from a file: " << text.toStdString();
}

QSet<QString> categoryNames(const CSVHierarchyAnalysis& analysis)
{
    return analysis.newCategories;
}

}

TEST(CSVParse, ReadsTheDialect)
{
    const QString acute = QStringLiteral("\u0301");
    // A quote opens a quoted field only at the field's very start: in ab"c or after a blank it is
    // plain text. Text after the closing quote is appended, so "abc"def gives abcdef. Empty lines
    // and a line holding just "" give no row, while a comma makes two empty fields and a line of
    // blanks keeps its blanks. Line ends inside quotes stay as they were, CR and CR LF included.
    const ParseCase cases[] = {
        {u"a,b,c\nd,e,f", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {u"a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {u"a,b,\n", {{"a", "b", ""}}},
        {u",\n", {{"", ""}}},
        {u"   \n", {{"   "}}},
        {u"\n\na\n\n\nb\n\n", {{"a"}, {"b"}}},
        {u"ab\"c,d\"e", {{"ab\"c", "d\"e"}}},
        {u"\"abc\"def", {{"abcdef"}}},
        {u"\"x,y\nz\"\"w\"", {{"x,y\nz\"w"}}},
        {u"\"\"\n", {}},
        {u"\"\",\"\"\n", {{"", ""}}},
        {u"a\"\"b", {{"a\"\"b"}}},
        {u"Ruler 12\" long,R-1,5\nA,B,1", {{"Ruler 12\" long", "R-1", "5"}, {"A", "B", "1"}}},
        {u" \"a\",b", {{" \"a\"", "b"}}},
        {u"a;b", {{"a;b"}}},
        {u" a ", {{" a "}}},
        {u"\"a\rb\",c\r\nd", {{"a\rb", "c"}, {"d"}}},
        {u"\"a\r\nb\"", {{"a\r\nb"}}},
        {u"", {}},
    };
    for (const ParseCase& c : cases)
        expectParsedBothWays(u(c.text), c.expected);

    // A comma or quote with a combining mark after it is text, not syntax.
    const QString commaText = QStringLiteral("a,") + acute + QStringLiteral("b");
    expectParsedBothWays(commaText, Table({{commaText}}));
    const QString quoteText = QStringLiteral("a\"") + acute + QStringLiteral("b,c");
    expectParsedBothWays(quoteText,
                         Table({{QStringLiteral("a\"") + acute + QStringLiteral("b"), QStringLiteral("c")}}));
}

TEST(CSVParse, AQuoteThatNeverClosesTakesTheRestAndSaysWhereItOpened)
{
    const std::pair<const char16_t*, qsizetype> cases[] = {
        {u"a,\"unclosed\nrest,of", 1},
        {u"Name,SKU\r\nA,\"x\"\"\r\nB,C\rD,E", 2},
        {u"Name\n\"two\nlines\",ok\n\"open\n", 4},
    };
    for (const auto& [text, line] : cases) {
        // The parser still returns a table, with the rest of the text in one field, and records
        // the line. The file reader turns the same state into an error.
        const Table table = CSVService::parseCSV(u(text));
        EXPECT_EQ(table.unclosedQuoteLine(), line) << u(text).toStdString();
        const auto read = readAsFile(u(text).toUtf8());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().message, QStringLiteral("The file has a quote that is never closed (line %1).").arg(line));
    }
    EXPECT_EQ(CSVService::parseCSV(u(u"a,\"unclosed\nrest,of")), Table({{"a", "unclosed\nrest,of"}}));
    // Of the three quotes at the end, two stand for one quote character and the third closes the
    // field.
    EXPECT_EQ(CSVService::parseCSV(u(u"\"closed\"\"\"")).unclosedQuoteLine(), std::nullopt);
}

TEST(CSVParse, LineEndsReadAlike)
{
    const Table expected{{"a", "b"}, {"c", "d"}};
    // A line end after the last row adds no empty row, whichever of the three kinds it is.
    expectParsedBothWays(u(u"a,b\r\nc,d\r\n"), expected);
    expectParsedBothWays(u(u"a,b\rc,d\r"), expected);
    expectParsedBothWays(u(u"a,b\nc,d\n"), expected);
}

TEST(CSVWrite, EscapesAndGuardsFormulas)
{
    // The guard is applied before the quoting, so the apostrophe of =a,b lands inside the quotes.
    // A leading apostrophe is doubled, or the reader could not tell it from a guard. A leading
    // combining mark is guarded too, since it would otherwise join the comma before it and turn
    // that into text. A quote that carries a mark is not doubled, as the parser does not treat it
    // as syntax.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, ""},
        {QString(), ""},
        {"plain", "plain"},
        {"=a,b", "\"'=a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"-5", "'-5"},
        {"+1", "'+1"},
        {"@sum", "'@sum"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"a\rb", "\"a\rb\""},
        {"\r\nx", "\"\r\nx\""},
        {"'quoted", "''quoted"},
        {"'", "''"},
        {"\u0301x", "'\u0301x"},
        {"x\"\u0301y,z", "\"x\"\u0301y,z\""},
        {"x\"\u0301y", "x\"\u0301y"},
        {"two\nlines", "\"two\nlines\""},
        {" spaced ", " spaced "},
        {"=\u0301x", "'=\u0301x"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(CSVService::esc(value), expected) << value.value_or("<none>").toStdString();

    // What the writer guards, the reader gives back with its apostrophe,
    // and the imports read without it.
    EXPECT_EQ(CSVService::parseCSV(CSVService::esc(QStringLiteral("=a,b"))), Table({{"'=a,b"}}));
    // One apostrophe comes off where the writer would have put it, that is before a character it
    // guards. In 'x it belongs to the text, because x needs no guard, and a lone apostrophe stays
    // for the same reason.
    const std::pair<const char16_t*, const char16_t*> imported[] = {
        {u"'=a", u"=a"}, {u"''x", u"'x"}, {u"'", u"'"}, {u"'x", u"'x"}, {u"'\r\nx", u"'\r\nx"}, {u"'\u0301", u"\u0301"},
    };
    for (const auto& [field, read] : imported)
        EXPECT_EQ(CSVService::withoutFormulaGuard(u(field)), u(read)) << u(field).toStdString();
}

TEST(CSVWrite, EveryTextComesBackAsItWasWritten)
{
    const QString acute = QStringLiteral("\u0301");
    // Texts that a careless writer or reader would change: line ends of each kind, quotes, formula
    // starts, apostrophes, byte order marks, combining marks beside syntax, and one field of over
    // 10,000 characters.
    const QStringList texts{
        "a\rb", "\rb", "a\nb", "a\r\nb", "\r\n", "say \"hi\"", "\"", "\"\"", "a,b", "=SUM(A1)", "-001", "+A", "@handle",
        "'quoted", "'", "''", "\t", acute + "x", QString(2, QChar(0xFEFF)) + "mark", "x\"" + acute + ",\"",
        "," + acute, "\"" + acute, "\U0001F9F0 kit",
        QString(10'000, u'n') + "\n,\"",
    };
    // The texts share one row, so a field that is closed too early or too late spoils its
    // neighbours and changes the count. The comma directly before each next text also puts the
    // leading combining marks to the test.
    QString line;
    for (const QString& text : texts)
        line += CSVService::esc(text) + u',';
    line += u"end\n";
    const Table table = CSVService::parseCSV(line);
    ASSERT_EQ(table.size(), 1);
    const QStringList fields = table.at(0);
    // One more than the texts, for the closing word end.
    ASSERT_EQ(fields.size(), texts.size() + 1);
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(CSVService::withoutFormulaGuard(fields.at(i)), texts.at(i)) << texts.at(i).left(20).toStdString();
}

TEST(CSVWrite, NilIfEmptyTrimsBlanksOnly)
{
    EXPECT_EQ(CSVService::nilIfEmpty(std::nullopt), std::nullopt);
    EXPECT_EQ(CSVService::nilIfEmpty(QString()), std::nullopt);
    // The no-break space counts as a blank here, whereas line feeds do not: a value of two line
    // feeds comes back whole.
    EXPECT_EQ(CSVService::nilIfEmpty(QStringLiteral(" \t\u00a0")), std::nullopt);
    EXPECT_EQ(CSVService::nilIfEmpty(QStringLiteral("\t value ")), QStringLiteral("value"));
    EXPECT_EQ(CSVService::nilIfEmpty(QStringLiteral("\n\n")), QStringLiteral("\n\n"));
}

TEST(CSVFiles, WriteAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    ASSERT_TRUE(CSVService::writeCSVFile(path, QStringLiteral("Name,SKU\nCafé,1\n")));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compares raw bytes, since reading back through the service would not show an added byte
    // order mark or changed line ends.
    EXPECT_EQ(written.readAll(), QByteArray("Name,SKU\nCaf\xc3\xa9,1\n"));
    EXPECT_EQ(CSVService::readCSVTable(path).value(), Table({{"Name", "SKU"}, {"Café", "1"}}));
}

TEST(CSVFiles, ReadDropsTheByteOrderMarkAndRefusesBrokenText)
{
    EXPECT_EQ(readAsFile("\xef\xbb\xbfName,SKU\n").value(), Table({{"Name", "SKU"}}));
    // Only the file's own mark goes: one that starts a later field is text.
    EXPECT_EQ(readAsFile("\xef\xbb\xbfName\n\xef\xbb\xbf\xef\xbb\xbfx\n").value(),
              Table({{"Name"}, {QString(2, QChar(0xFEFF)) + u'x'}}));
    // An empty file is an empty table and not an error.
    EXPECT_EQ(readAsFile(QByteArray()).value(), Table());
    // Latin-1, and characters cut short before a line end and at the very end.
    for (const char* broken : {"Caf\xe9,1\n", "Name\n\xe3\x83\n", "Name\nCaf\xc3"}) {
        const auto read = readAsFile(broken);
        ASSERT_FALSE(read.ok()) << broken;
        EXPECT_EQ(read.error().message,
                  QStringLiteral("Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again."));
    }
    QTemporaryDir dir;
    EXPECT_FALSE(CSVService::readCSVTable(dir.filePath(QStringLiteral("missing.csv"))).ok());
    // Writing does not create missing folders.
    EXPECT_FALSE(CSVService::writeCSVFile(dir.filePath(QStringLiteral("no/such/folder/x.csv")), "x").ok());
}

TEST(CSVFiles, ReadsALargeFileInPiecesAsItsWholeText)
{
    // Rows end in CR LF, with quoted fields of several lines, doubled quotes
    // and a comma that a combining mark makes text. One field of many lines
    // spans the end of the first piece; another is longer than a piece.
    constexpr qsizetype kPiece = qsizetype(1) << 20;
    const QString acute = QStringLiteral("\u0301");
    QByteArray bytes("Name,Notes,Mark\r\n");
    bool spanned = false;
    // Grows past four pieces of 1,048,576 bytes, which make 4,194,304, so there is a fifth,
    // shorter one.
    for (int row = 0; bytes.size() < 4'500'000; ++row) {
        // The second argument is a run of 0 to 6 letters, so rows differ in length. Row 0 has
        // none, which leaves just the two doubled quotes.
        bytes += QStringLiteral("S\u00e4ge %1,\"\u30cd\u30b8\r\n\"\"%2\"\"\nline\n\",a,%3b\r\n")
                     .arg(row)
                     .arg(QString(row % 7, u'x'), acute)
                     .toUtf8();
        // The long field starts less than 2,000 bytes before the end of the first piece. Its 1,000
        // lines of 9 to 11 bytes come to about 10,900, so it must reach across that end.
        if (!spanned && bytes.size() > kPiece - 2000) {
            bytes += '"';
            for (int line = 0; line < 1000; ++line)
                bytes += QStringLiteral("\u30cd\u30b8 %1\n").arg(line).toUtf8();
            bytes += "\",x\r\n";
            spanned = true;
        }
        if (row == 70'000)
            bytes += '"' + QByteArray(1'300'000, 'y') + "\",long\n";
    }
    const QString text = QString::fromUtf8(bytes);
    // Searches backwards from the last byte of the first piece for the last line end within it.
    const qsizetype firstPieceEnd = bytes.lastIndexOf('\n', kPiece - 1);
    // An odd number of quotes up to there means a field is still open, so this line end does not
    // end a row. The check keeps the test meaningful if the generated data is changed.
    ASSERT_EQ(bytes.first(firstPieceEnd).count('"') % 2, 1) << "the first piece ends inside a quoted field";

    QList<qint64> reported;
    const auto read = readAsFile(bytes, [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, bytes.size());
        reported.append(done);
    });
    ASSERT_TRUE(read.ok());
    // Progress from the first mebibyte on, up to the whole file.
    ASSERT_GE(reported.size(), 5);
    EXPECT_EQ(reported.first(), kPiece);
    EXPECT_EQ(reported.last(), bytes.size());
    EXPECT_TRUE(std::is_sorted(reported.cbegin(), reported.cend()));
    // Parsing the whole text at once serves as the reference for the piecewise read. The row
    // compared by hand below guards against both being wrong in the same way.
    const Table whole = CSVService::parseCSV(text);
    EXPECT_EQ(read.value(), whole);
    EXPECT_EQ(whole.at(1), QStringList({QStringLiteral("S\u00e4ge 0"), QStringLiteral("\u30cd\u30b8\r\n\"\"\nline\n"),
                                        QStringLiteral("a,") + acute + QStringLiteral("b")}));

    QByteArray broken = bytes;
    // The byte FF cannot occur in UTF-8. It sits 20 bytes from the end, so pieces that were read
    // well before it must not turn the result into a success.
    broken[broken.size() - 20] = '\xff';
    EXPECT_FALSE(readAsFile(broken).ok()) << "an error in a later piece";
}

TEST(CSVHeaders, MatchTrimmedAndCaseFreeKeepingTheirText)
{
    const QStringList known{"name", "sku", "email"};
    const auto analysis = CSVService::analyzeHeaders(
        {" SKU ", "SKU\t", "", "Na\nme", "NAME", "name", "Phone", "E\u0301mail"}, known);
    // Two columns may match the same known header, and each is listed with its text as found in
    // the file. A line feed inside a name, or an accent, makes it a different header.
    const QList<CSVService::HeaderMatch> matched{
        {" SKU ", "sku"}, {"SKU\t", "sku"}, {"NAME", "name"}, {"name", "name"}};
    EXPECT_EQ(analysis.matched, matched);
    EXPECT_EQ(analysis.unmatched, QStringList({"", "Na\nme", "Phone", "E\u0301mail"}));

    // Canonically equivalent spellings are one header.
    const auto accented = CSVService::analyzeHeaders({"Cafe\u0301"}, {"caf\u00e9"});
    ASSERT_EQ(accented.matched.size(), 1);
}

TEST(CSVHeaders, ImportKeysFollowTheMapping)
{
    const QStringList row{" Product ", "SKU", "Notes", "Name"};
    EXPECT_EQ(CSVService::importKeys(row, std::nullopt), QStringList({"product", "sku", "notes", "name"}));
    // The mapping finds its column although the row has blanks around Product, and its target is
    // lowered like other keys. The row then has two columns under the key name.
    const CSVService::ColumnMapping mapping{{"Product", "NAME"}};
    EXPECT_EQ(CSVService::importKeys(row, mapping), QStringList({"name", "sku", "notes", "name"}));

    // The later of two columns under one key wins, of those the row has; a
    // short row lacks the keys it does not reach.
    const auto layout = CSVService::rowLayout({row}, mapping);
    const CSVRowMap full(layout, {"first", "S1", "n", "second"});
    EXPECT_EQ(full.text("name"), "second");
    const CSVRowMap shortRow(layout, {"only"});
    EXPECT_FALSE(shortRow.contains("sku"));
    EXPECT_EQ(shortRow.text("name"), "only");
    EXPECT_EQ(shortRow.keys(), QStringList({"name"}));
    // A repeated key is listed once, at the place of the column that won, so name comes last.
    EXPECT_EQ(full.keys(), QStringList({"sku", "notes", "name"}));
    // Fields come without the export's formula guard; headers too.
    const CSVRowMap guarded(CSVService::rowLayout({{"'=Total"}}, std::nullopt), {"'-001"});
    // The guard comes off the header before it becomes a key: '=Total is found as =total.
    EXPECT_EQ(guarded.text("=total"), "-001");
}

class CSVHierarchy : public ::testing::Test {
protected:
    TempStore store;

    Result<CSVHierarchyAnalysis> analyze(const QString& csv, const std::optional<CSVService::ColumnMapping>& mapping = {})
    {
        return CSVService::analyzeCSVHierarchy(CSVService::parseCSV(csv), store.context(), mapping);
    }
};

TEST_F(CSVHierarchy, ProposesWhatTheStoreLacks)
{
    auto* tools = store.context().create<QBCategory>(QStringLiteral("Tools"));
    auto* saws = store.context().create<QBSubcategory>(QStringLiteral("Saws"), tools);
    store.context().create<QBItemType>(QStringLiteral("Blade"), tools, saws);
    auto* retired = store.context().create<QBCategory>(QStringLiteral("Retired"));
    // A deleted category still counts as present, so the row naming Retired proposes nothing.
    retired->markDeleted();
    // The stored name ends in a blank. Stored names are compared as they are, so the file's Padded
    // is proposed as new.
    store.context().create<QBCategory>(QStringLiteral("Padded "));
    ASSERT_TRUE(store.context().save());

    const auto analysis = analyze(QStringLiteral(
        "Name,SKU,Category,Subcategory,Type\n"
        "Saw,S1,tools,saws,blade\n"
        "Cable,C1,Cables,Patch,Adapter\n"
        "Cable 2,C2,cables,Patch,\n"
        "Cable 3,C3,Cables,Patch,\n"
        "Old,O1,Retired,,\n"
        "Pad,P1,Padded,,\n"
        "Loose,L1,  ,Orphan,Widget\n"
        "Other saw,S2,Cables,Saws,BLADE\n"
        "No sku,,Skipped,,\n"
        "   ,X1,Skipped,,\n"
        "lonely\n"));
    ASSERT_TRUE(analysis);
    const auto& found = analysis.value();
    // Eleven data rows less three: one has no SKU, one a blank name, and the last ends before its
    // SKU.
    EXPECT_EQ(found.parsedRows.size(), 8);
    // Case is ignored against the store, so tools is known. New names are compared exactly, which
    // leaves Cables and cables side by side.
    EXPECT_EQ(categoryNames(found), QSet<QString>({"Cables", "cables", "Padded"}));
    // A subcategory belongs to its category: Saws exists under Tools but is new under Cables.
    // Orphan has no category and is not proposed.
    EXPECT_EQ(found.newSubcategories,
              QSet<CSVHierarchyAnalysis::NewSubcategory>({{"Patch", "Cables"}, {"Patch", "cables"}, {"Saws", "Cables"}}));
    // A type is known by its name alone, so BLADE under Cables is not new. Widget is proposed
    // without a category but keeps its subcategory.
    EXPECT_EQ(found.newTypes, QSet<CSVHierarchyAnalysis::NewType>(
                                  {{"Adapter", QStringLiteral("Cables"), QStringLiteral("Patch")},
                                   {"Widget", std::nullopt, QStringLiteral("Orphan")}}));
}

TEST_F(CSVHierarchy, ReadsMappedColumnsAndNeedsDataRows)
{
    const CSVService::ColumnMapping mapping{{"Product", "name"}, {"Code", "sku"}, {"Group", "category"}};
    const auto mapped = analyze(QStringLiteral("Product,Code,Group\nSaw,S1,Tools\n"), mapping);
    ASSERT_TRUE(mapped);
    ASSERT_EQ(mapped.value().parsedRows.size(), 1);
    EXPECT_EQ(mapped.value().parsedRows.first().text("name"), "Saw");
    EXPECT_EQ(mapped.value().newCategories, QSet<QString>({"Tools"}));

    // Neither an empty text nor a lone header is a failure. Both succeed with nothing to import.
    for (const QString& csv : {QString(), QStringLiteral("Name,SKU\n")}) {
        const auto empty = analyze(csv);
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty.value().parsedRows.isEmpty());
        EXPECT_FALSE(empty.value().hasNewClassifications());
    }
}

TEST_F(CSVHierarchy, AFailedReadOfTheStoreIsAFailure)
{
    // With the table gone the item types cannot be read. Taking that for an empty store would
    // propose Blade as new.
    StoreFiles::runSql(store.path(), "DROP TABLE QBItemType");
    const auto analysis = analyze(QStringLiteral("Name,SKU,Type\nSaw,S1,Blade\n"));
    EXPECT_FALSE(analysis.ok());
}
