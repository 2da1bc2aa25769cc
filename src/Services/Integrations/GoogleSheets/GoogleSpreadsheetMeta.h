#pragma once

#include "Platform/JsonReplyReader.h"

#include <QList>
#include <QString>

#include <optional>

// The Sheets API's answer to reading a spreadsheet with the field mask
// "sheets.properties.title": each worksheet's title, in the spreadsheet's
// order. Every member may be missing.
struct GoogleSheetMetaProperties {
    std::optional<QString> title;

    static GoogleSheetMetaProperties decode(JsonReplyReader& reader)
    {
        return {reader.optionalText("title")};
    }
};

struct GoogleSheetMeta {
    std::optional<GoogleSheetMetaProperties> properties;

    static GoogleSheetMeta decode(JsonReplyReader& reader)
    {
        return {reader.optionalRecord<GoogleSheetMetaProperties>("properties")};
    }
};

struct GoogleSpreadsheetMeta {
    std::optional<QList<GoogleSheetMeta>> sheets;

    static GoogleSpreadsheetMeta decode(JsonReplyReader& reader)
    {
        GoogleSpreadsheetMeta meta;
        if (reader.optionalArray("sheets"))
            meta.sheets = reader.records<GoogleSheetMeta>("sheets");
        return meta;
    }

    // The titles of the worksheets that have one, as sent.
    QStringList titles() const
    {
        QStringList found;
        for (const GoogleSheetMeta& sheet : sheets.value_or(QList<GoogleSheetMeta>())) {
            if (sheet.properties && sheet.properties->title)
                found.append(*sheet.properties->title);
        }
        return found;
    }
};
