/*
 * Builds the addresses and JSON body for reading and writing worksheets, and shapes the rows of a
 * write. covering pads a grid against what the sheet held, writeRows turns its texts into write
 * cells, and writeBody serialises them. valuesURL escapes the range itself through pathSegment, so
 * it takes the range unescaped, as writeBody does. Host and spreadsheet id go into an address as
 * they are; isSpreadsheetId is the separate test for an id.
 */
#include "Services/Integrations/GoogleSheets/GoogleSheetsRequests.h"

#include <QUrl>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

// The path characters the Sheets API reads as they are, "/" aside: it
// would end the segment.
constexpr const char* kKeptInSegment = "!$&'()*+,;=:@";

}

namespace GoogleSheetsRequests {

bool isSpreadsheetId(const QString& id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        // Spelled out as ASCII ranges, since Unicode letter tests would also let through
        // characters such as "é".
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || u == u'-' || u == u'_';
        if (!allowed)
            return false;
    }
    return true;
}

QString worksheetRange(const QString& title)
{
    QString doubled = title;
    // Doubled before the outer quotes go on, or those would be doubled too: Bob's becomes
    // 'Bob''s'.
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

QString pathSegment(const QString& range)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(range, kKeptInSegment));
}

QString valuesURL(const QString& host, const QString& spreadsheetId, const QString& range, bool forWrite)
{
    QString url = host + QStringLiteral("/v4/spreadsheets/") + spreadsheetId + QStringLiteral("/values/")
        + pathSegment(range);
    // A "?" within the range is already "%3F" here, so it can't start the query early.
    url += forWrite ? QStringLiteral("?valueInputOption=RAW")
                    : QStringLiteral("?valueRenderOption=UNFORMATTED_VALUE&dateTimeRenderOption=FORMATTED_STRING");
    return url;
}

QString titlesURL(const QString& host, const QString& spreadsheetId)
{
    return host + QStringLiteral("/v4/spreadsheets/") + spreadsheetId
        + QStringLiteral("?fields=sheets.properties.title");
}

QByteArray writeBody(const QString& range, const GoogleSheetWriteRows& rows)
{
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const QList<GoogleSheetWriteCell>& row : rows) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (const GoogleSheetWriteCell& cell : row)
            cells.push_back(cell ? nlohmann::ordered_json(cell->toStdString()) : nlohmann::ordered_json());
        // A row without cells still goes in as an empty array, so the rows after it keep their
        // place.
        values.push_back(std::move(cells));
    }
    const nlohmann::ordered_json body{
        {"range", range.toStdString()}, {"majorDimension", "ROWS"}, {"values", std::move(values)}};
    return QByteArray::fromStdString(body.dump());
}

GoogleSheetWriteRows writeRows(const QList<QStringList>& rows)
{
    GoogleSheetWriteRows written;
    written.reserve(rows.size());
    for (const QStringList& row : rows) {
        QList<GoogleSheetWriteCell> cells;
        cells.reserve(row.size());
        // An empty text stays a text, sent as "" and not as null.
        for (const QString& text : row)
            cells.append(text);
        written.append(std::move(cells));
    }
    return written;
}

QList<QStringList> covering(const QList<QStringList>& rows, const QList<QStringList>& held, qsizetype width)
{
    QList<QStringList> covered = rows;
    if (covered.size() < held.size())
        covered.resize(held.size());
    for (qsizetype row = 0; row < held.size(); ++row) {
        QStringList& cells = covered[row];
        // With width 3, a held row of 5 cells pads a new row of 1 to 3; longer new rows aren't
        // cut.
        while (cells.size() < std::min(held.at(row).size(), width))
            cells.append(QString());
    }
    return covered;
}

}
