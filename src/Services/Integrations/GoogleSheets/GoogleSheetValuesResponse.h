#pragma once

#include "Platform/JsonReplyReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The Sheets API's answer to reading a range of values: the range as the
// service resolved it ("'My Items'!A1:Z1000"), "ROWS", and the cells row by
// row. A worksheet without any value has no "values"; trailing empty cells
// and rows are left out, so rows differ in length.
struct GoogleSheetValuesResponse {
    std::optional<QString> range;
    std::optional<QString> majorDimension;
    std::optional<QList<QStringList>> values;

    // Every cell must be a JSON text: the default rendering sends shown
    // texts, and a number or flag here means a reply this client cannot
    // read faithfully.
    static GoogleSheetValuesResponse decode(JsonReplyReader& reader);
};
