#include "Platform/Decimal.h"
#include "Platform/JsonReply.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetValuesResponse.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetsRequests.h"
#include "Services/Integrations/GoogleSheets/GoogleSpreadsheetMeta.h"
#include "Services/Integrations/IntegrationService.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void breakSheetsReplyRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

// The unit import reads a worksheet's dates from its cells: any text reads
// as a valid time or as none.
void checkDates(const QList<QStringList>& grid)
{
    for (const QStringList& row : grid) {
        for (const QString& cell : row) {
            if (const std::optional<QDateTime> read = IntegrationService::parseDate(cell); read && !read->isValid())
                breakSheetsReplyRule("a cell read as an invalid date");
        }
    }
}

// A number cell, read unformatted, becomes plain digits the figure
// columns read back as a number, whatever its size or exponent.
void checkNumberCells(const QByteArray& body)
{
    const JsonReplyReader::Json json = JsonReplyReader::Json::parse(body.constData(), body.constData() + body.size(),
                                                                    nullptr, false);
    if (!json.is_object() || !json.contains("values") || !json["values"].is_array())
        return;
    for (const JsonReplyReader::Json& row : json["values"]) {
        if (!row.is_array())
            continue;
        for (const JsonReplyReader::Json& cell : row) {
            if (!cell.is_number())
                continue;
            const std::optional<QString> text = GoogleSheetValuesResponse::cellText(cell);
            if (!text || !Decimal::fromString(*text) || text->contains(u'e') || text->contains(u'E'))
                breakSheetsReplyRule("a number cell that does not read back as plain digits");
        }
    }
}

// The grid a values reply gives, written as a body and read back, is the same grid.
void checkValues(const QByteArray& body)
{
    const Result<GoogleSheetValuesResponse> read =
        JsonReply::decode<GoogleSheetValuesResponse>(body, JsonReply::Keys::AsSent);
    if (!read) {
        if (read.error().message.isEmpty())
            breakSheetsReplyRule("a failure without words");
        return;
    }
    const QList<QStringList> grid = read.value().values.value_or(QList<QStringList>());
    checkDates(grid);
    const QByteArray written = GoogleSheetsRequests::writeBody(QStringLiteral("'x'"), GoogleSheetsRequests::writeRows(grid));
    const Result<GoogleSheetValuesResponse> again =
        JsonReply::decode<GoogleSheetValuesResponse>(written, JsonReply::Keys::AsSent);
    if (!again || again.value().values.value_or(QList<QStringList>()) != grid)
        breakSheetsReplyRule("a grid that does not read back");
}

void checkTitles(const QByteArray& body)
{
    const Result<GoogleSpreadsheetMeta> read = JsonReply::decode<GoogleSpreadsheetMeta>(body, JsonReply::Keys::AsSent);
    if (read && read.value().titles().size() > read.value().sheets.value_or(QList<GoogleSheetMeta>()).size())
        breakSheetsReplyRule("more titles than worksheets");
}

}

// Outside bytes as the Sheets API's answer to a values read (cells
// unformatted: texts, numbers, flags) and to a spreadsheet read for its
// worksheet titles.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    checkValues(body);
    checkNumberCells(body);
    checkTitles(body);
    return 0;
}
