#pragma once

#include "Platform/JsonReplyReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The Sheets API's answer to reading a range of values unformatted: the
// range as the service resolved it ("'My Items'!A1:Z1000"), "ROWS", and the
// cells row by row. A worksheet without any value has no "values"; trailing
// empty cells and rows are left out, so rows differ in length.
struct GoogleSheetValuesResponse {
    std::optional<QString> range;
    std::optional<QString> majorDimension;
    std::optional<QList<QStringList>> values;

    // Each cell as text: a JSON text as it is, a number as its plain
    // digits with "." for the fraction whatever the spreadsheet's locale
    // ("2.5", "1001", never an exponent), a flag "TRUE" or "FALSE", a null
    // empty. Any other cell fails the reply.
    static GoogleSheetValuesResponse decode(JsonReplyReader& reader);
    static std::optional<QString> cellText(const JsonReplyReader::Json& cell);
};
