#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A cell of a write: a text, or none for "leave this cell as it is" (sent
// as JSON null, which the Sheets API skips).
using GoogleSheetWriteCell = std::optional<QString>;
using GoogleSheetWriteRows = QList<QList<GoogleSheetWriteCell>>;

// The addresses and bodies of the Sheets API v4 requests the integration
// service sends: values of one whole worksheet read and written, and the
// worksheet titles.
namespace GoogleSheetsRequests {

// A spreadsheet id as Google issues them: letters, digits, "-" and "_".
// Anything else could move a bearer request to another path or query.
bool isSpreadsheetId(const QString& id);
// The A1 range naming the whole worksheet: the title in single quotes,
// each quote doubled. Bare, a title such as "TS9" would name a cell of
// the first worksheet, and one holding "!" a range of another.
QString worksheetRange(const QString& title);
// The range as one path segment: everything outside letters, digits and
// - . _ ~ ! $ & ' ( ) * + , ; = : @ percent-encoded as UTF-8, "/" included.
QString pathSegment(const QString& range);

// "<host>/v4/spreadsheets/<id>/values/<segment>", for the write followed
// by "?valueInputOption=RAW": the app's texts land as texts, never read
// as formulas, numbers or dates. A read asks for
// "valueRenderOption=UNFORMATTED_VALUE&dateTimeRenderOption=FORMATTED_STRING":
// a number typed in any spreadsheet locale ("2,5" in German) comes as the
// number it is, a day as the sheet shows it.
QString valuesURL(const QString& host, const QString& spreadsheetId, const QString& range, bool forWrite);
QString titlesURL(const QString& host, const QString& spreadsheetId);
// {"range": range, "majorDimension": "ROWS", "values": rows}.
QByteArray writeBody(const QString& range, const GoogleSheetWriteRows& rows);
// Every cell a text.
GoogleSheetWriteRows writeRows(const QList<QStringList>& rows);
// `rows`, each padded with empty texts as far as the row `held` has at its
// place, then rows of empty texts as long as the held rows below, all
// within the first `width` columns: written from the first cell, they
// leave nothing of `held` in those columns outside `rows`, and every cell
// right of them as it was.
QList<QStringList> covering(const QList<QStringList>& rows, const QList<QStringList>& held, qsizetype width);

}
