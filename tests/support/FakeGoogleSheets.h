#pragma once

#include "FakeHttpPeer.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <mutex>
#include <optional>

// The Google Sheets API v4 for tests, as Google documents it: the values of
// a range read (trailing empty cells and rows left out, no "values" for an
// empty range) and written (PUT with "valueInputOption", laid over the grid
// from the range's first cell, nulls skipped, nothing cleared), and a
// spreadsheet read with a field mask. Each spreadsheet has a locale
// ("en_US" unless set): a cell typed or written USER_ENTERED is read as
// that locale reads typing ("2,5" a number in "de_DE", "TRUE" a flag,
// "05.01.2025" a day), and a read renders cells with valueRenderOption
// FORMATTED_VALUE (the default: texts as that locale shows them),
// UNFORMATTED_VALUE (numbers as JSON numbers, flags as JSON booleans) or
// FORMULA, days with dateTimeRenderOption SERIAL_NUMBER (the default: days
// since 1899-12-30) or FORMATTED_STRING. Ranges are read in A1
// notation from the raw request target: a quoted title names a worksheet,
// a bare cell reference ("TS9") a cell of the first worksheet, a bare
// title its worksheet; an unknown worksheet is 400, a raw "/" in the range
// 404, an unknown spreadsheet 404, a request without the token or with
// another token 401, a write to a spreadsheet shared view-only 403. A write
// is applied whole or not at all; one with a text over 50,000 characters in
// a cell is 400.
// Errors come as {"error": {"code", "message", "status"}}. Faults are
// scripted, each taking the next request (of its method and worksheet,
// when it names them).
class FakeGoogleSheets : public FakeHttpPeer {
public:
    static constexpr const char* kToken = "ya29.sheets-test-token";

    // What a cell holds once calculated: a text, a number, a flag (1 or
    // 0) or a day (a number of days since 1899-12-30 shown as a date), and
    // the formula that calculated it, if any.
    struct Cell {
        enum class Kind { Text, Number, Flag, Day };
        Kind kind = Kind::Text;
        QString text;
        double number = 0;
        std::optional<QString> formula;

        bool isEmpty() const { return kind == Kind::Text && text.isEmpty(); }
        // As the sheet shows it in `locale`.
        QString shown(const QString& locale) const;
    };

    struct Fault {
        enum class Kind {
            Unauthorized,
            // 429, with "Retry-After" when `retryAfter` is not empty.
            RateLimited,
            ServerError,
            // The request is answered only after release(), past any client's time-out.
            Held,
            // The request is carried out, but its answer held as Held's is:
            // the client cannot tell whether it was applied.
            HeldAfterApplying,
        };
        Kind kind;
        QByteArray retryAfter{};
        // When set, the fault waits for the next request of this method
        // ("GET", "PUT") and of a range naming this worksheet; requests
        // before it pass.
        QString method{};
        QString worksheet{};
    };

    FakeGoogleSheets();

    // Adds a worksheet at the end of the spreadsheet, creating it when new.
    void addWorksheet(const QString& spreadsheetId, const QString& title, const QList<QStringList>& rows = {});
    // The spreadsheet's locale, "en_US" until set ("de_DE": decimal commas).
    void setLocale(const QString& spreadsheetId, const QString& locale);
    // Sets a cell (0-based) as a user typing into the sheet would.
    void setCell(const QString& spreadsheetId, const QString& title, int row, int column, const QString& text);
    // Puts a formula into a cell (0-based), showing `shown`.
    void setFormula(const QString& spreadsheetId, const QString& title, int row, int column, const QString& formula,
                    const QString& shown);
    // The worksheet's cells as shown in its locale, trailing empty cells and rows left out.
    QList<QStringList> shownRows(const QString& spreadsheetId, const QString& title) const;
    Cell cell(const QString& spreadsheetId, const QString& title, int row, int column) const;

    void fail(Fault fault);
    // The one access token the service takes from now on (kToken at
    // first): any other, the one it replaces included, is refused with 401
    // as a revoked token is.
    void acceptOnly(const QString& token);
    // The spreadsheet is shared with the token's user to view only: reads
    // pass, writes are refused.
    void shareViewOnly(const QString& spreadsheetId);

private:
    struct Worksheet {
        QString title;
        QList<QList<Cell>> grid;
        int rowCount = 1000;
        int columnCount = 26;
    };
    // The cells a range covers: its worksheet, first cell and, when
    // bounded, one past its last.
    struct Range {
        int sheet = 0;
        int row = 0;
        int column = 0;
        std::optional<int> endRow;
        std::optional<int> endColumn;
    };
    struct Target {
        QString spreadsheetId;
        // Decoded; none for the spreadsheet itself.
        std::optional<QString> range;
        QString query;
        bool rawSlashInRange = false;
    };

    Answer handle(const Request& request);
    Answer carryOut(const Request& request);
    Answer readValues(const QList<Worksheet>& sheets, const QString& rangeText, const QString& query,
                      const QString& locale);
    Answer writeValues(QList<Worksheet>& sheets, const QString& rangeText, const QString& query,
                       const QByteArray& body, const QString& locale);
    Answer readSpreadsheet(const QString& spreadsheetId, const QList<Worksheet>& sheets, const QString& query) const;
    QString localeOf(const QString& spreadsheetId) const;
    // The first fault waiting for this request, taken from the queue.
    std::optional<Fault> takeFault(const Request& request);
    static Answer faultAnswer(const Fault& fault);
    static Target targetOf(const QString& rawTarget);
    static std::optional<Range> parseRange(const QList<Worksheet>& sheets, const QString& text);
    static Worksheet* find(QList<Worksheet>& sheets, const QString& title);
    // The cell, the grid grown to hold it.
    static Cell& cellAt(Worksheet& sheet, int row, int column);

    mutable std::mutex m_mutex;
    QString m_token = QString::fromLatin1(kToken);
    QMap<QString, QList<Worksheet>> m_spreadsheets;
    QMap<QString, QString> m_locales;
    QSet<QString> m_viewOnly;
    std::deque<Fault> m_faults;
};
