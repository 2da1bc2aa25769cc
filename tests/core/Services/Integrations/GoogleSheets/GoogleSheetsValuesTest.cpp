/*
 * Drives the service's Google Sheets calls for reading rows, writing rows and listing titles
 * against a fake server that keeps worksheets in memory and records the requests it gets. A test
 * first sets up worksheets, canned answers or faults, then makes a call, and finally compares the
 * result with the requests sent, the cells now held and the waits taken between attempts. Reads go
 * out unformatted and writes go out raw, which is why the shown text of a cell and the text read
 * from it can differ.
 */
#include "GoogleSheetsFixture.h"

#include "Models/QBInventoryItem.h"

#include "TempStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using SheetGrid = QList<QStringList>;
using SheetsFault = FakeGoogleSheets::Fault;
using SheetWaits = QList<std::chrono::milliseconds>;

// How every values read asks for its cells.
const QString kUnformatted = u"?valueRenderOption=UNFORMATTED_VALUE&dateTimeRenderOption=FORMATTED_STRING"_s;

// Each test gets its own fixture object, so worksheets, queued faults and recorded waits do not
// carry over from one test to the next. The helpers below use the fixture's spreadsheet and token;
// tests that need another id or token call the service directly.
class GoogleSheetsValuesTest : public ::testing::Test, public GoogleSheetsFixture {
protected:
    // Waits for the coroutine to finish while the event loop keeps running, so a test reads as
    // plain sequential code and any repeated attempts are over by the time the result is back.
    ProviderResult<SheetGrid> rows(const QString& title)
    {
        return QCoro::waitFor(service->fetchGoogleSheetRowsWithHeader(spreadsheet, title, token));
    }
    ProviderResult<std::monostate> write(const QString& title, const GoogleSheetWriteRows& grid)
    {
        return QCoro::waitFor(service->writeGoogleSheetRows(spreadsheet, title, grid, token));
    }
    QStringList targets() const
    {
        QStringList sent;
        for (const FakeHttpPeer::Request& request : sheets.requests())
            sent << request.method + u' ' + request.target;
        return sent;
    }
};

// Null means that the failure holds no network error, for instance because it arose before
// anything was sent. Assert on the result before using it where that is possible.
const NetworkError* networkErrorOf(const ProviderFailure& failure)
{
    return failure.networkFailure() ? failure.networkFailure()->networkError() : nullptr;
}

}

TEST_F(GoogleSheetsValuesTest, AWorksheetIsReadAndWrittenByItsQuotedTitleWithTheBearerTokenAlone)
{
    sheets.addWorksheet(spreadsheet, u"My Items"_s, {{u"Name"_s, u"SKU"_s}, {u"Bolt"_s, u"B-1"_s}});

    const auto read = rows(u"My Items"_s);
    ASSERT_TRUE(read) << read.error().description().toStdString();
    EXPECT_EQ(read.value(), (SheetGrid{{u"Name"_s, u"SKU"_s}, {u"Bolt"_s, u"B-1"_s}}));
    const FakeHttpPeer::Request get = sheets.requests().first();
    EXPECT_EQ(get.method, u"GET"_s);
    // The single quotes belong to the range and are sent as they are, while the space inside the
    // title is percent-encoded as %20.
    EXPECT_EQ(get.target, u"/v4/spreadsheets/S1/values/'My%20Items'"_s + kUnformatted);
    EXPECT_EQ(get.headerValues("Authorization"), QList<QByteArray>{"Bearer " + QByteArray(FakeGoogleSheets::kToken)});
    EXPECT_TRUE(get.contentType.isEmpty());
    EXPECT_TRUE(get.body.isEmpty());

    const auto written = write(u"My Items"_s, GoogleSheetsRequests::writeRows({{u"Name"_s}, {u"Nut"_s, u"N-1"_s}}));
    ASSERT_TRUE(written) << written.error().description().toStdString();
    const FakeHttpPeer::Request put = sheets.requests().last();
    EXPECT_EQ(put.method, u"PUT"_s);
    EXPECT_EQ(put.target, u"/v4/spreadsheets/S1/values/'My%20Items'?valueInputOption=RAW"_s);
    EXPECT_EQ(put.contentType, u"application/json"_s);
    EXPECT_EQ(put.headerValues("Authorization").size(), 1);
    const nlohmann::json body = nlohmann::json::parse(put.body.toStdString());
    // Both sides are parsed before they are compared, so key order and spacing in the sent body do
    // not matter. The range in the body carries the title quoted but not percent-encoded, since it
    // is not part of a URL.
    EXPECT_EQ(body, nlohmann::json::parse(
                        R"({"range": "'My Items'", "majorDimension": "ROWS", "values": [["Name"], ["Nut", "N-1"]]})"));
    // The new header row has one cell, so only column 0 of that row is replaced and the old "SKU"
    // beside it stays.
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"My Items"_s), (SheetGrid{{u"Name"_s, u"SKU"_s}, {u"Nut"_s, u"N-1"_s}}))
        << "a write lays its cells over the sheet and clears nothing";
}

TEST_F(GoogleSheetsValuesTest, ATitleThatReadsAsACellOrHoldsASlashStillNamesItsWorksheet)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s, {{u"Name"_s}});
    sheets.addWorksheet(spreadsheet, u"TS9"_s);
    sheets.addWorksheet(spreadsheet, u"Bob's/Shop"_s);
    sheets.addWorksheet(spreadsheet, u"A!B1"_s);
    const GoogleSheetWriteRows units = GoogleSheetsRequests::writeRows({{u"Serial Number"_s}, {u"SN-1"_s}});

    // Each title would mean something else without quotes: TS9 is a cell, the slash would split
    // the path, and A!B1 is cell B1 of a worksheet named A.
    for (const QString& title : {u"TS9"_s, u"Bob's/Shop"_s, u"A!B1"_s}) {
        const auto written = write(title, units);
        ASSERT_TRUE(written) << title.toStdString() << ": " << written.error().description().toStdString();
        EXPECT_EQ(sheets.shownRows(spreadsheet, title), (SheetGrid{{u"Serial Number"_s}, {u"SN-1"_s}}));
        const auto read = rows(title);
        ASSERT_TRUE(read) << title.toStdString();
        EXPECT_EQ(read.value().mid(1), SheetGrid{{u"SN-1"_s}});
    }
    // Had TS9 been taken as a cell, the write would have landed here, in the first worksheet.
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Inventory"_s), SheetGrid{{u"Name"_s}});
    // An apostrophe inside a quoted title is doubled, and the slash becomes %2F so that it stays
    // within one path segment.
    EXPECT_TRUE(targets().contains(u"PUT /v4/spreadsheets/S1/values/'Bob''s%2FShop'?valueInputOption=RAW"_s))
        << targets().join(u'\n').toStdString();

    // Bare, the fake reads these as Sheets does: a cell of the first worksheet, and a path it does not know.
    const NetworkService::Fields bearer{{u"Authorization"_s, u"Bearer "_s + token}};
    const QByteArray cell = R"({"values":[["x"]]})";
    ASSERT_TRUE(QCoro::waitFor(shortNetwork.rawRequest(sheets.baseUrl() + u"/v4/spreadsheets/S1/values/TS9?valueInputOption=RAW"_s,
                                                       u"PUT"_s, bearer, cell)));
    // Column TS is 20 * 26 + 19 = 539 counted from one, so index 538, and row 9 is index 8.
    EXPECT_EQ(sheets.cell(spreadsheet, u"Inventory"_s, 8, 538).text, u"x"_s);
    const auto slash = QCoro::waitFor(
        shortNetwork.rawRequest(sheets.baseUrl() + u"/v4/spreadsheets/S1/values/Bob's/Shop"_s, u"GET"_s, bearer));
    ASSERT_FALSE(slash);
    EXPECT_EQ(slash.failure().networkError()->statusCode(), 404);
}

TEST_F(GoogleSheetsValuesTest, RowsComeAsSentAndAnEmptySheetIsAnEmptyGrid)
{
    sheets.addWorksheet(spreadsheet, u"Header only"_s, {{u"Name"_s, u"SKU"_s}});
    sheets.addWorksheet(spreadsheet, u"Empty"_s);
    sheets.addWorksheet(spreadsheet, u"Ragged"_s,
                        {{u"Not the header"_s}, {u"Bolt"_s}, {u"Nut"_s, u"N-1"_s, u""_s, u"x"_s}});

    EXPECT_EQ(rows(u"Header only"_s).value(), (SheetGrid{{u"Name"_s, u"SKU"_s}}));
    EXPECT_EQ(rows(u"Empty"_s).value(), SheetGrid{});
    // Rows are neither padded to a common width nor checked against a known header, and the empty
    // text between two filled cells is kept, so callers must allow for rows of uneven length.
    EXPECT_EQ(rows(u"Ragged"_s).value(),
              (SheetGrid{{u"Not the header"_s}, {u"Bolt"_s}, {u"Nut"_s, u"N-1"_s, u""_s, u"x"_s}}));
}

// What a person types arrives as the number it is in any spreadsheet
// locale, a day as the sheet shows it, and a number in a text column as
// its plain digits.
TEST_F(GoogleSheetsValuesTest, CellsAreReadUnformattedInTheSpreadsheetsLocale)
{
    sheets.setLocale(spreadsheet, u"de_DE"_s);
    sheets.addWorksheet(spreadsheet, u"Inventory"_s, {{u"Name"_s}});
    // In a German spreadsheet "2,5" is a number and "wahr" a boolean, while "2.5" stays as typed.
    // The leading apostrophe marks a text, which keeps the zeros of 0042 and is not itself part of
    // the cell's text.
    const QStringList typed{u"2,5"_s, u"1001"_s, u"05.01.2025"_s, u"wahr"_s, u"2.5"_s, u"'0042"_s, u"-3"_s};
    for (int column = 0; column < typed.size(); ++column)
        sheets.setCell(spreadsheet, u"Inventory"_s, 1, column, typed[column]);

    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Inventory"_s).value(1),
              (QStringList{u"2,5"_s, u"1001"_s, u"05.01.2025"_s, u"WAHR"_s, u"2.5"_s, u"0042"_s, u"-3"_s}))
        << "the sheet shows German numbers";
    EXPECT_EQ(rows(u"Inventory"_s).value().value(1),
              (QStringList{u"2.5"_s, u"1001"_s, u"05.01.2025"_s, u"TRUE"_s, u"2.5"_s, u"0042"_s, u"-3"_s}));

    // A canned answer is matched by method and full target, so S2 needs no worksheet. It covers
    // each JSON type a cell may have: 1e21 must come out as plain digits without an exponent,
    // -12.50 without its last zero, and null as an empty text.
    sheets.answer(u"GET"_s, u"/v4/spreadsheets/S2/values/'Inventory'"_s + kUnformatted,
                  {200, R"({"values":[[7, 0.1, 1e21, -12.50, false, null, "x"]]})"});
    EXPECT_EQ(QCoro::waitFor(service->fetchGoogleSheetRowsWithHeader(u"S2"_s, u"Inventory"_s, token)).value(),
              (SheetGrid{{u"7"_s, u"0.1"_s, u"1000000000000000000000"_s, u"-12.5"_s, u"FALSE"_s, u""_s, u"x"_s}}));
}

TEST_F(GoogleSheetsValuesTest, TitlesComeInOrderAndASheetWithoutATitleIsLeftOut)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    sheets.addWorksheet(spreadsheet, u" Widget "_s);
    sheets.addWorksheet(spreadsheet, u" Widget "_s);
    const auto titles = QCoro::waitFor(service->fetchGoogleWorksheetTitles(spreadsheet, token));
    ASSERT_TRUE(titles) << titles.error().description().toStdString();
    // Titles keep their outer spaces and their duplicates, so a title alone need not pick out one
    // worksheet.
    EXPECT_EQ(titles.value(), (QStringList{u"Inventory"_s, u" Widget "_s, u" Widget "_s}));
    EXPECT_EQ(sheets.requests().last().target, u"/v4/spreadsheets/S1?fields=sheets.properties.title"_s);

    // Neither an empty properties object nor a missing one fails the call; those entries are
    // skipped. An answer without any sheets key, as for S3, gives an empty list.
    sheets.answer(u"GET"_s, u"/v4/spreadsheets/S2?fields=sheets.properties.title"_s,
                  {200, R"({"sheets":[{"properties":{"title":"A"}},{"properties":{}},{}]})"});
    sheets.answer(u"GET"_s, u"/v4/spreadsheets/S3?fields=sheets.properties.title"_s, {200, "{}"});
    EXPECT_EQ(QCoro::waitFor(service->fetchGoogleWorksheetTitles(u"S2"_s, token)).value(), QStringList{u"A"_s});
    EXPECT_EQ(QCoro::waitFor(service->fetchGoogleWorksheetTitles(u"S3"_s, token)).value(), QStringList{});
}

TEST_F(GoogleSheetsValuesTest, FailuresComeBackAsTheClientGaveThem)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s, {{u"Name"_s}, {u"Bolt"_s}});

    // An object has no text form as a cell, so the whole read fails instead of returning the good
    // cells, and the message names the row and column, both counted from zero.
    sheets.answer(u"GET"_s, u"/v4/spreadsheets/S2/values/'Inventory'"_s + kUnformatted,
                  {200, R"({"values":[["x", {"a": 1}]]})"});
    const auto object = QCoro::waitFor(service->fetchGoogleSheetRowsWithHeader(u"S2"_s, u"Inventory"_s, token));
    ASSERT_FALSE(object);
    ASSERT_NE(networkErrorOf(object.error()), nullptr);
    EXPECT_EQ(networkErrorOf(object.error())->kind(), NetworkError::Kind::DecodingError);
    EXPECT_TRUE(object.error().description().contains(u"values[0][1]"_s)) << object.error().description().toStdString();

    sheets.fail({SheetsFault::Kind::Unauthorized});
    // A grid without rows still goes out as a request, which is how it meets the queued fault.
    const auto refused = write(u"Inventory"_s, {});
    ASSERT_FALSE(refused);
    EXPECT_EQ(networkErrorOf(refused.error())->kind(), NetworkError::Kind::Unauthorized);
    const auto wrongToken = QCoro::waitFor(service->fetchGoogleWorksheetTitles(spreadsheet, u"expired"_s));
    ASSERT_FALSE(wrongToken);
    EXPECT_EQ(networkErrorOf(wrongToken.error())->kind(), NetworkError::Kind::Unauthorized);

    const auto unknown = rows(u"Nowhere"_s);
    ASSERT_FALSE(unknown);
    const NetworkError* status = networkErrorOf(unknown.error());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->statusCode(), 400);
    EXPECT_TRUE(status->body().value_or(QString()).contains(u"Unable to parse range: 'Nowhere'"_s));
    EXPECT_TRUE(unknown.error().description().startsWith(u"HTTP 400: "_s)) << unknown.error().description().toStdString();
    EXPECT_TRUE(waits.isEmpty()) << "refusals are not sent again";

    const qsizetype sent = sheets.requests().size();
    // These ids would change the URL's meaning: a slash adds a path segment, a question mark
    // starts the query, and an empty id leaves its segment blank. They have to be turned down
    // before a request is built, so the count taken above must not move.
    for (const QString& id : {u"bad id"_s, u"x/y"_s, u"S1?x=1"_s, u""_s}) {
        const auto invalid = QCoro::waitFor(service->fetchGoogleSheetRowsWithHeader(id, u"Inventory"_s, token));
        ASSERT_FALSE(invalid);
        EXPECT_EQ(invalid.error().description(), u"Invalid URL"_s) << id.toStdString();
        EXPECT_FALSE(QCoro::waitFor(service->writeGoogleSheetRows(id, u"Inventory"_s, {}, token)));
        EXPECT_FALSE(QCoro::waitFor(service->fetchGoogleWorksheetTitles(id, token)));
    }
    EXPECT_EQ(sheets.requests().size(), sent) << "the fake sees nothing";
}

TEST_F(GoogleSheetsValuesTest, ASpreadsheetSharedViewOnlyIsReadButItsRefusedWriteIsPassedOnUnrepeated)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s, {{u"Name"_s}, {u"Bolt"_s}});
    sheets.shareViewOnly(spreadsheet);

    ASSERT_TRUE(rows(u"Inventory"_s));
    const auto refused = write(u"Inventory"_s, GoogleSheetsRequests::writeRows({{u"Name"_s}, {u"Nut"_s}}));
    ASSERT_FALSE(refused);
    const NetworkError* status = networkErrorOf(refused.error());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->statusCode(), 403);
    EXPECT_TRUE(status->body().value_or(QString()).contains(u"PERMISSION_DENIED"_s));
    EXPECT_TRUE(waits.isEmpty()) << "a refusal of the user's rights is not sent again";
    // One read and one write: the refused write was sent exactly once.
    EXPECT_EQ(sheets.requests().size(), 2);
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Inventory"_s), (SheetGrid{{u"Name"_s}, {u"Bolt"_s}}));
}

TEST_F(GoogleSheetsValuesTest, AThrottledFailedOrLostRequestIsSentAgain)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s, {{u"Name"_s}, {u"Bolt"_s}});
    // Faults are used up in the order they are queued, one for each attempt, so this read succeeds
    // on its fourth.
    sheets.fail({SheetsFault::Kind::RateLimited, "3"});
    sheets.fail({SheetsFault::Kind::ServerError});
    sheets.fail({SheetsFault::Kind::Held});
    const auto read = rows(u"Inventory"_s);
    ASSERT_TRUE(read) << read.error().description().toStdString();
    EXPECT_EQ(read.value().mid(1), SheetGrid{{u"Bolt"_s}});
    // The first wait is the 3 seconds the server named. The other two follow the attempt number,
    // doubling from 1s: 2s after the second attempt and 4s after the third.
    EXPECT_EQ(waits, (SheetWaits{3s, 2s, 4s}));
    sheets.release();

    waits.clear();
    sheets.fail({SheetsFault::Kind::ServerError});
    ASSERT_TRUE(write(u"Inventory"_s, GoogleSheetsRequests::writeRows({{u"Name"_s}, {u"Nut"_s}})))
        << "a whole write is safe to send twice";
    EXPECT_EQ(waits, SheetWaits{1s});
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Inventory"_s), (SheetGrid{{u"Name"_s}, {u"Nut"_s}}));

    waits.clear();
    sheets.fail({SheetsFault::Kind::RateLimited});
    ASSERT_TRUE(rows(u"Inventory"_s));
    // A first attempt refused for quota waits 2s, where a first server error above waited only 1s.
    EXPECT_EQ(waits, SheetWaits{2s}) << "Google's quota refusal names no wait, so the policy's own is taken";
}

TEST_F(GoogleSheetsValuesTest, AWriteWithATextOverTheCellLimitIsRefusedWholeAndNotSentAgain)
{
    sheets.addWorksheet(spreadsheet, u"Inventory"_s, {{u"Name"_s}, {u"Bolt"_s}});
    // The text is one character over the limit. "Nut" in the same row would be accepted by itself,
    // which lets the check below show that nothing was written in part.
    const auto refused = write(u"Inventory"_s, GoogleSheetsRequests::writeRows(
                                                   {{u"Name"_s, u"Description"_s}, {u"Nut"_s, QString(50001, u'x')}}));
    ASSERT_FALSE(refused);
    const NetworkError* status = networkErrorOf(refused.error());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->statusCode(), 400);
    EXPECT_TRUE(status->body().value_or(QString()).contains(u"maximum of 50000 characters in a single cell"_s));
    EXPECT_TRUE(waits.isEmpty());
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Inventory"_s), (SheetGrid{{u"Name"_s}, {u"Bolt"_s}}))
        << "no cell of a refused write lands";

    // Exactly 50000 characters still pass, which pins the limit from its other side.
    ASSERT_TRUE(write(u"Inventory"_s, GoogleSheetsRequests::writeRows({{u"Name"_s}, {u"Nut"_s, QString(50000, u'x')}})));
    EXPECT_EQ(sheets.cell(spreadsheet, u"Inventory"_s, 1, 1).text.size(), 50000);
}

TEST_F(GoogleSheetsValuesTest, TextsLandAsTextsAndCellsLeftOutKeepWhatTheyHold)
{
    TempStore store;
    // These values would change if the sheet interpreted them: the name as a formula, 007 and
    // 012345 as numbers without their zeros, and 3-4 as a date.
    auto* item = store.context().create<QBInventoryItem>(u"=HYPERLINK(\"x\")"_s, u"007"_s, 5, Decimal(0), 0, 0);
    item->setBarcode(u"012345"_s);
    item->setType(u"3-4"_s);
    const QStringList row = IntegrationService::buildGoogleSheetRow(*item);
    sheets.addWorksheet(spreadsheet, u"Inventory"_s);
    ASSERT_TRUE(write(u"Inventory"_s, GoogleSheetsRequests::writeRows({IntegrationService::googleSheetHeader(), row})));
    // The row has empty cells in the middle but ends with the units per package, so all eighteen
    // columns come back and the comparison can be exact.
    EXPECT_EQ(rows(u"Inventory"_s).value().mid(1), SheetGrid{row});
    EXPECT_FALSE(sheets.cell(spreadsheet, u"Inventory"_s, 1, 0).formula.has_value());

    sheets.setFormula(spreadsheet, u"Inventory"_s, 1, 3, u"=SUM(A9:A12)"_s, u"14"_s);
    // An entry without a value means leave this cell alone, unlike an empty text. Rows are placed
    // by position, so the header needs a full row of such entries for the rename to reach row 1.
    const QList<GoogleSheetWriteCell> untouched(18, std::nullopt);
    QList<GoogleSheetWriteCell> name(18, std::nullopt);
    name[0] = u"Renamed"_s;
    ASSERT_TRUE(write(u"Inventory"_s, {untouched, name}));
    const FakeGoogleSheets::Cell kept = sheets.cell(spreadsheet, u"Inventory"_s, 1, 3);
    EXPECT_EQ(kept.formula, u"=SUM(A9:A12)"_s);
    EXPECT_EQ(kept.text, u"14"_s);
    QStringList expected = row;
    expected[0] = u"Renamed"_s;
    // The cell now holds the formula, so reading gives its result, 14, instead of the quantity 5
    // written earlier.
    expected[3] = u"14"_s;
    EXPECT_EQ(rows(u"Inventory"_s).value().mid(1), SheetGrid{expected});
    EXPECT_EQ(sheets.shownRows(spreadsheet, u"Inventory"_s).first(), IntegrationService::googleSheetHeader());
}
