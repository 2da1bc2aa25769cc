#include "FakeGoogleSheets.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

using SheetsJson = nlohmann::ordered_json;

constexpr const char* kSpreadsheetsPath = "/v4/spreadsheets/";
// The most characters a cell may hold; a write with a longer text is refused whole.
constexpr qsizetype kLongestCellText = 50000;

FakeHttpPeer::Answer sheetsJson(int status, const SheetsJson& body)
{
    return {status, QByteArray::fromStdString(body.dump())};
}

FakeHttpPeer::Answer sheetsError(int code, const char* status, const QString& message)
{
    return sheetsJson(code, {{"error", {{"code", code}, {"message", message.toStdString()}, {"status", status}}}});
}

FakeHttpPeer::Answer notFoundPage()
{
    FakeHttpPeer::Answer answer{404, "<!DOCTYPE html><title>Error 404 (Not Found)!!1</title>"};
    answer.contentType = "text/html; charset=UTF-8";
    return answer;
}

QString columnLetters(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// "B3" as (row 2, column 1); none for anything else.
std::optional<std::pair<int, int>> cellOf(const QString& text)
{
    static const QRegularExpression pattern(u"^([A-Za-z]{1,3})([1-9][0-9]{0,6})$"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int column = 0;
    for (const QChar letter : match.captured(1).toUpper())
        column = column * 26 + (letter.unicode() - u'A' + 1);
    return std::pair(match.captured(2).toInt() - 1, column - 1);
}

// A reference to cells: one cell or a rectangle of two.
bool isCellReference(const QString& text)
{
    const QStringList corners = text.split(u':');
    return corners.size() <= 2 && std::all_of(corners.cbegin(), corners.cend(), [](const QString& corner) {
               return cellOf(corner).has_value();
           });
}

// How the service names a worksheet in the ranges it answers with.
QString titleInRange(const QString& title)
{
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (plain.match(title).hasMatch() && !isCellReference(title))
        return title;
    return u'\'' + QString(title).replace(u"'"_s, u"''"_s) + u'\'';
}

using Cell = FakeGoogleSheets::Cell;

// Day 0 of the serial numbers Sheets counts days in.
const QDate kSerialEpoch(1899, 12, 30);
constexpr const char* kDefaultLocale = "en_US";

// How a spreadsheet locale writes and reads days and flags.
QString datePattern(const QString& locale)
{
    if (locale.startsWith(u"de"))
        return u"dd.MM.yyyy"_s;
    if (locale == u"en_US")
        return u"M/d/yyyy"_s;
    return u"yyyy-MM-dd"_s;
}

QString flagText(bool on, const QString& locale)
{
    if (locale.startsWith(u"de"))
        return on ? u"WAHR"_s : u"FALSCH"_s;
    return on ? u"TRUE"_s : u"FALSE"_s;
}

// Numbers as the sheet's automatic format shows them: no grouping.
QLocale numberLocale(const QString& locale)
{
    QLocale numbers(locale);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return numbers;
}

// A typed entry as the sheet's own editor reads it in the spreadsheet's
// locale: a leading "'" keeps text, "=" starts a formula, and a number, a
// flag or a day loses its written form.
Cell userEntered(const QString& text, const QString& locale)
{
    if (text.startsWith(u'\''))
        return {Cell::Kind::Text, text.mid(1), 0, std::nullopt};
    if (text.startsWith(u'='))
        return {Cell::Kind::Text, u"#NAME?"_s, 0, text};
    for (const bool on : {true, false}) {
        if (text.compare(flagText(on, locale), Qt::CaseInsensitive) == 0)
            return {Cell::Kind::Flag, {}, on ? 1.0 : 0.0, std::nullopt};
    }
    bool isNumber = false;
    const double number = numberLocale(locale).toDouble(text, &isNumber);
    if (isNumber)
        return {Cell::Kind::Number, {}, number, std::nullopt};
    for (const QString& pattern : {datePattern(locale), u"yyyy-MM-dd"_s}) {
        if (const QDate day = QDate::fromString(text, pattern); day.isValid())
            return {Cell::Kind::Day, {}, double(kSerialEpoch.daysTo(day)), std::nullopt};
    }
    return {Cell::Kind::Text, text, 0, std::nullopt};
}

// A number as JSON sends it: whole ones without a fraction.
SheetsJson jsonNumber(double number)
{
    if (std::trunc(number) == number && std::fabs(number) < 9007199254740992.0)
        return SheetsJson(qint64(number));
    return SheetsJson(number);
}

enum class Rendering { Formatted, Unformatted, Formula };

SheetsJson rendered(const Cell& cell, Rendering rendering, bool daysAsText, const QString& locale)
{
    if (rendering == Rendering::Formatted)
        return cell.shown(locale).toStdString();
    if (rendering == Rendering::Formula && cell.formula)
        return cell.formula->toStdString();
    switch (cell.kind) {
    case Cell::Kind::Text:
        return cell.text.toStdString();
    case Cell::Kind::Number:
        return jsonNumber(cell.number);
    case Cell::Kind::Flag:
        return cell.number != 0;
    case Cell::Kind::Day:
        return daysAsText ? SheetsJson(cell.shown(locale).toStdString()) : jsonNumber(cell.number);
    }
    return cell.text.toStdString();
}

FakeHttpPeer::Answer invalidOption(const char* field, const char* type, const QString& value)
{
    return sheetsError(400, "INVALID_ARGUMENT",
                       u"Invalid value at '%1' (type.googleapis.com/google.apps.sheets.v4.%2), \"%3\""_s.arg(
                           QLatin1String(field), QLatin1String(type), value));
}

}

QString FakeGoogleSheets::Cell::shown(const QString& locale) const
{
    switch (kind) {
    case Kind::Text:
        return text;
    case Kind::Number:
        return numberLocale(locale).toString(number, 'g', 15);
    case Kind::Flag:
        return flagText(number != 0, locale);
    case Kind::Day:
        return kSerialEpoch.addDays(qint64(number)).toString(datePattern(locale));
    }
    return text;
}

FakeGoogleSheets::FakeGoogleSheets()
{
    const QString prefix = QLatin1String(kSpreadsheetsPath);
    route(u"GET"_s, prefix, [this](const Request& request) { return handle(request); });
    route(u"PUT"_s, prefix, [this](const Request& request) { return handle(request); });
}

void FakeGoogleSheets::addWorksheet(const QString& spreadsheetId, const QString& title, const QList<QStringList>& rows)
{
    Worksheet sheet{title, {}};
    for (const QStringList& row : rows) {
        QList<Cell> cells;
        for (const QString& text : row)
            cells.append({Cell::Kind::Text, text, 0, std::nullopt});
        sheet.grid.append(cells);
    }
    const std::lock_guard lock(m_mutex);
    m_spreadsheets[spreadsheetId].append(sheet);
}

void FakeGoogleSheets::setLocale(const QString& spreadsheetId, const QString& locale)
{
    const std::lock_guard lock(m_mutex);
    m_locales.insert(spreadsheetId, locale);
}

QString FakeGoogleSheets::localeOf(const QString& spreadsheetId) const
{
    return m_locales.value(spreadsheetId, QString::fromLatin1(kDefaultLocale));
}

void FakeGoogleSheets::setCell(const QString& spreadsheetId, const QString& title, int row, int column,
                               const QString& text)
{
    const std::lock_guard lock(m_mutex);
    cellAt(*find(m_spreadsheets[spreadsheetId], title), row, column) = userEntered(text, localeOf(spreadsheetId));
}

void FakeGoogleSheets::setFormula(const QString& spreadsheetId, const QString& title, int row, int column,
                                  const QString& formula, const QString& shown)
{
    const std::lock_guard lock(m_mutex);
    cellAt(*find(m_spreadsheets[spreadsheetId], title), row, column) = {Cell::Kind::Text, shown, 0, formula};
}

QList<QStringList> FakeGoogleSheets::shownRows(const QString& spreadsheetId, const QString& title) const
{
    const std::lock_guard lock(m_mutex);
    QList<Worksheet> sheets = m_spreadsheets.value(spreadsheetId);
    const Worksheet* sheet = find(sheets, title);
    const QString locale = localeOf(spreadsheetId);
    QList<QStringList> rows;
    for (const QList<Cell>& cells : sheet ? sheet->grid : QList<QList<Cell>>()) {
        QStringList row;
        for (const Cell& cell : cells)
            row.append(cell.shown(locale));
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
        rows.append(row);
    }
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

FakeGoogleSheets::Cell FakeGoogleSheets::cell(const QString& spreadsheetId, const QString& title, int row,
                                              int column) const
{
    const std::lock_guard lock(m_mutex);
    QList<Worksheet> sheets = m_spreadsheets.value(spreadsheetId);
    const Worksheet* sheet = find(sheets, title);
    if (!sheet || row >= sheet->grid.size() || column >= sheet->grid[row].size())
        return {};
    return sheet->grid[row][column];
}

void FakeGoogleSheets::fail(Fault fault)
{
    const std::lock_guard lock(m_mutex);
    m_faults.push_back(fault);
}

void FakeGoogleSheets::acceptOnly(const QString& token)
{
    const std::lock_guard lock(m_mutex);
    m_token = token;
}

void FakeGoogleSheets::shareViewOnly(const QString& spreadsheetId)
{
    const std::lock_guard lock(m_mutex);
    m_viewOnly.insert(spreadsheetId);
}

std::optional<FakeGoogleSheets::Fault> FakeGoogleSheets::takeFault(const Request& request)
{
    const std::optional<QString> range = targetOf(request.target).range;
    const auto waitsFor = [&](const Fault& fault) {
        const QString quoted = u'\'' + QString(fault.worksheet).replace(u"'"_s, u"''"_s) + u'\'';
        return (fault.method.isEmpty() || fault.method == request.method)
            && (fault.worksheet.isEmpty() || range == fault.worksheet || range == quoted);
    };
    const std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_faults.begin(), m_faults.end(), waitsFor);
    if (found == m_faults.end())
        return std::nullopt;
    const Fault fault = *found;
    m_faults.erase(found);
    return fault;
}

FakeHttpPeer::Answer FakeGoogleSheets::faultAnswer(const Fault& fault)
{
    switch (fault.kind) {
    case Fault::Kind::Unauthorized:
        return sheetsError(401, "UNAUTHENTICATED", u"Request had invalid authentication credentials."_s);
    case Fault::Kind::RateLimited: {
        Answer answer = sheetsError(429, "RESOURCE_EXHAUSTED",
                                    u"Quota exceeded for quota metric 'Read requests' and limit 'Read requests per "
                                    u"minute per user' of service 'sheets.googleapis.com'."_s);
        if (!fault.retryAfter.isEmpty())
            answer.headers.append({"Retry-After", fault.retryAfter});
        return answer;
    }
    case Fault::Kind::ServerError:
        return sheetsError(500, "INTERNAL", u"Internal error encountered."_s);
    case Fault::Kind::Held:
    case Fault::Kind::HeldAfterApplying: {
        Answer answer = sheetsError(503, "UNAVAILABLE", u"The service is currently unavailable."_s);
        answer.held = true;
        return answer;
    }
    }
    return sheetsError(500, "INTERNAL", u"Unknown fault."_s);
}

FakeGoogleSheets::Target FakeGoogleSheets::targetOf(const QString& rawTarget)
{
    const qsizetype mark = rawTarget.indexOf(u'?');
    const QString path = rawTarget.left(mark);
    Target target;
    target.query = mark < 0 ? QString() : rawTarget.mid(mark + 1);
    const QString rest = path.mid(qsizetype(std::strlen(kSpreadsheetsPath)));
    const qsizetype slash = rest.indexOf(u'/');
    target.spreadsheetId = QUrl::fromPercentEncoding(rest.left(slash).toUtf8());
    if (slash < 0)
        return target;
    const QString values = u"/values/"_s;
    if (!rest.mid(slash).startsWith(values)) {
        target.rawSlashInRange = true;
        return target;
    }
    const QString rawRange = rest.mid(slash + values.size());
    target.rawSlashInRange = rawRange.contains(u'/');
    target.range = QUrl::fromPercentEncoding(rawRange.toUtf8());
    return target;
}

FakeHttpPeer::Answer FakeGoogleSheets::handle(const Request& request)
{
    const std::optional<Fault> fault = takeFault(request);
    if (fault && fault->kind != Fault::Kind::HeldAfterApplying)
        return faultAnswer(*fault);
    Answer answer = carryOut(request);
    answer.held = fault.has_value();
    return answer;
}

FakeHttpPeer::Answer FakeGoogleSheets::carryOut(const Request& request)
{
    const QList<QByteArray> authorization = request.headerValues("Authorization");
    if (authorization.isEmpty())
        return sheetsError(401, "UNAUTHENTICATED", u"Request is missing required authentication credential."_s);
    const Target target = targetOf(request.target);
    const std::lock_guard lock(m_mutex);
    if (authorization != QList<QByteArray>{"Bearer " + m_token.toUtf8()})
        return sheetsError(401, "UNAUTHENTICATED",
                           u"Request had invalid authentication credentials. Expected OAuth 2 access token, login "
                           u"cookie or other valid authentication credential."_s);
    if (target.rawSlashInRange)
        return notFoundPage();
    const auto spreadsheet = m_spreadsheets.find(target.spreadsheetId);
    if (spreadsheet == m_spreadsheets.end())
        return sheetsError(404, "NOT_FOUND", u"Requested entity was not found."_s);
    if (!target.range) {
        if (request.method != u"GET")
            return notFoundPage();
        return readSpreadsheet(target.spreadsheetId, *spreadsheet, target.query);
    }
    const QString locale = localeOf(target.spreadsheetId);
    if (request.method == u"GET")
        return readValues(*spreadsheet, *target.range, target.query, locale);
    if (m_viewOnly.contains(target.spreadsheetId))
        return sheetsError(403, "PERMISSION_DENIED", u"The caller does not have permission"_s);
    return writeValues(*spreadsheet, *target.range, target.query, request.body, locale);
}

FakeHttpPeer::Answer FakeGoogleSheets::readValues(const QList<Worksheet>& sheets, const QString& rangeText,
                                                  const QString& query, const QString& locale)
{
    const QUrlQuery options(query);
    const QString valueOption = options.queryItemValue(u"valueRenderOption"_s);
    const QString dayOption = options.queryItemValue(u"dateTimeRenderOption"_s);
    Rendering rendering = Rendering::Formatted;
    if (valueOption == u"UNFORMATTED_VALUE")
        rendering = Rendering::Unformatted;
    else if (valueOption == u"FORMULA")
        rendering = Rendering::Formula;
    else if (!valueOption.isEmpty() && valueOption != u"FORMATTED_VALUE")
        return invalidOption("value_render_option", "ValueRenderOption", valueOption);
    if (!dayOption.isEmpty() && dayOption != u"SERIAL_NUMBER" && dayOption != u"FORMATTED_STRING")
        return invalidOption("date_time_render_option", "DateTimeRenderOption", dayOption);
    const bool daysAsText = dayOption == u"FORMATTED_STRING";
    const std::optional<Range> range = parseRange(sheets, rangeText);
    if (!range)
        return sheetsError(400, "INVALID_ARGUMENT", u"Unable to parse range: "_s + rangeText);
    const Worksheet& sheet = sheets[range->sheet];
    const int endRow = range->endRow.value_or(std::max(sheet.rowCount, int(sheet.grid.size())));
    int widest = 0;
    for (const QList<Cell>& cells : sheet.grid)
        widest = std::max(widest, int(cells.size()));
    const int endColumn = range->endColumn.value_or(std::max(sheet.columnCount, widest));
    SheetsJson rows = SheetsJson::array();
    qsizetype kept = 0;
    for (int r = range->row; r < std::min(endRow, int(sheet.grid.size())); ++r) {
        const QList<Cell>& cells = sheet.grid[r];
        SheetsJson row = SheetsJson::array();
        int last = std::min(endColumn, int(cells.size())) - 1;
        while (last >= range->column && cells[last].isEmpty())
            --last;
        for (int c = range->column; c <= last; ++c)
            row.push_back(rendered(cells[c], rendering, daysAsText, locale));
        rows.push_back(row);
        if (!row.empty())
            kept = qsizetype(rows.size());
    }
    const QString answered = titleInRange(sheet.title) + u'!' + columnLetters(range->column)
        + QString::number(range->row + 1) + u':' + columnLetters(endColumn - 1) + QString::number(endRow);
    SheetsJson reply{{"range", answered.toStdString()}, {"majorDimension", "ROWS"}};
    if (kept > 0) {
        rows.erase(rows.begin() + kept, rows.end());
        reply["values"] = rows;
    }
    return sheetsJson(200, reply);
}

FakeHttpPeer::Answer FakeGoogleSheets::writeValues(QList<Worksheet>& sheets, const QString& rangeText,
                                                   const QString& query, const QByteArray& body, const QString& locale)
{
    const QUrlQuery parameters(query);
    if (!parameters.hasQueryItem(u"valueInputOption"_s))
        return sheetsError(400, "INVALID_ARGUMENT", u"'valueInputOption' is required but not specified"_s);
    const QString inputOption = parameters.queryItemValue(u"valueInputOption"_s);
    if (inputOption != u"RAW" && inputOption != u"USER_ENTERED")
        return sheetsError(400, "INVALID_ARGUMENT",
                           u"Invalid value at 'value_input_option' (type.googleapis.com/"
                           "google.apps.sheets.v4.ValueInputOption), \""_s
                               + inputOption + u'"');
    const SheetsJson payload = SheetsJson::parse(body.toStdString(), nullptr, false);
    if (!payload.is_object() || (payload.contains("values") && !payload["values"].is_array()))
        return sheetsError(400, "INVALID_ARGUMENT", u"Invalid JSON payload received."_s);
    if (payload.contains("range") && QString::fromStdString(payload.value("range", "")) != rangeText)
        return sheetsError(400, "INVALID_ARGUMENT",
                           u"Requested writing within range ["_s + rangeText + u"], but tried writing to ["
                               + QString::fromStdString(payload.value("range", "")) + u']');
    if (payload.value("majorDimension", "ROWS") != "ROWS")
        return sheetsError(400, "INVALID_ARGUMENT", u"This fake writes rows only."_s);
    const std::optional<Range> range = parseRange(sheets, rangeText);
    if (!range)
        return sheetsError(400, "INVALID_ARGUMENT", u"Unable to parse range: "_s + rangeText);
    // Written on a copy, kept only when every cell was accepted: Sheets
    // applies a request whole or not at all.
    Worksheet sheet = sheets[range->sheet];
    const SheetsJson rows = payload.value("values", SheetsJson::array());
    int updatedRows = 0;
    int updatedColumns = 0;
    int updatedCells = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].is_array())
            return sheetsError(400, "INVALID_ARGUMENT", u"Invalid values[%1]"_s.arg(r));
        const int row = range->row + int(r);
        if (range->endRow && row >= *range->endRow && !rows[r].empty())
            return sheetsError(400, "INVALID_ARGUMENT", u"Requested writing within range ["_s + rangeText
                                                            + u"], but tried writing to row [%1]"_s.arg(row + 1));
        bool touched = false;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const SheetsJson& value = rows[r][c];
            if (value.is_null())
                continue;
            const int column = range->column + int(c);
            if (range->endColumn && column >= *range->endColumn)
                return sheetsError(400, "INVALID_ARGUMENT",
                                   u"Requested writing within range ["_s + rangeText + u"], but tried writing to column ["
                                       + columnLetters(column) + u']');
            if (!value.is_string() && !value.is_number() && !value.is_boolean())
                return sheetsError(400, "INVALID_ARGUMENT", u"Invalid values[%1][%2]"_s.arg(r).arg(c));
            if (value.is_number()) {
                cellAt(sheet, row, column) = {Cell::Kind::Number, {}, value.get<double>(), std::nullopt};
            } else if (value.is_boolean()) {
                cellAt(sheet, row, column) = {Cell::Kind::Flag, {}, value.get<bool>() ? 1.0 : 0.0, std::nullopt};
            } else {
                const QString text = QString::fromStdString(value.get<std::string>());
                if (text.size() > kLongestCellText)
                    return sheetsError(
                        400, "INVALID_ARGUMENT",
                        u"Your input contains more than the maximum of %1 characters in a single cell."_s.arg(
                            kLongestCellText));
                cellAt(sheet, row, column) = inputOption == u"RAW"
                    ? Cell{Cell::Kind::Text, text, 0, std::nullopt}
                    : userEntered(text, locale);
            }
            updatedColumns = std::max(updatedColumns, int(c) + 1);
            ++updatedCells;
            touched = true;
        }
        if (touched)
            updatedRows = int(r) + 1;
    }
    sheet.rowCount = std::max(sheet.rowCount, int(sheet.grid.size()));
    for (const QList<Cell>& cells : std::as_const(sheet.grid))
        sheet.columnCount = std::max(sheet.columnCount, int(cells.size()));
    sheets[range->sheet] = sheet;
    const QString updated = titleInRange(sheet.title) + u'!' + columnLetters(range->column)
        + QString::number(range->row + 1) + u':' + columnLetters(range->column + std::max(updatedColumns, 1) - 1)
        + QString::number(range->row + std::max(updatedRows, 1));
    return sheetsJson(200, {{"spreadsheetId", ""},
                            {"updatedRange", updated.toStdString()},
                            {"updatedRows", updatedRows},
                            {"updatedColumns", updatedColumns},
                            {"updatedCells", updatedCells}});
}

FakeHttpPeer::Answer FakeGoogleSheets::readSpreadsheet(const QString& spreadsheetId, const QList<Worksheet>& sheets,
                                                       const QString& query) const
{
    const QString fields = QUrlQuery(query).queryItemValue(u"fields"_s, QUrl::FullyDecoded);
    SheetsJson list = SheetsJson::array();
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const Worksheet& sheet = sheets[i];
        SheetsJson properties{{"title", sheet.title.toStdString()}};
        if (fields != u"sheets.properties.title") {
            properties = {{"sheetId", i},
                          {"title", sheet.title.toStdString()},
                          {"index", i},
                          {"sheetType", "GRID"},
                          {"gridProperties", {{"rowCount", sheet.rowCount}, {"columnCount", sheet.columnCount}}}};
        }
        list.push_back({{"properties", properties}});
    }
    const std::string locale = localeOf(spreadsheetId).toStdString();
    if (fields == u"sheets.properties.title" || fields == u"sheets.properties")
        return sheetsJson(200, {{"sheets", list}});
    if (fields == u"properties.locale")
        return sheetsJson(200, {{"properties", {{"locale", locale}}}});
    if (!fields.isEmpty())
        return sheetsError(400, "INVALID_ARGUMENT", u"Request contains an invalid argument."_s);
    return sheetsJson(200, {{"spreadsheetId", spreadsheetId.toStdString()},
                            {"properties", {{"title", "Shop"}, {"locale", locale}}},
                            {"sheets", list}});
}

std::optional<FakeGoogleSheets::Range> FakeGoogleSheets::parseRange(const QList<Worksheet>& sheets,
                                                                   const QString& text)
{
    QString title;
    QString cells;
    bool named = true;
    if (text.startsWith(u'\'')) {
        qsizetype i = 1;
        for (;; ++i) {
            if (i >= text.size())
                return std::nullopt;
            if (text[i] == u'\'') {
                if (i + 1 < text.size() && text[i + 1] == u'\'')
                    ++i;
                else
                    break;
            }
            title.append(text[i]);
        }
        const QString rest = text.mid(i + 1);
        if (!rest.isEmpty() && !rest.startsWith(u'!'))
            return std::nullopt;
        cells = rest.mid(1);
    } else if (const qsizetype bang = text.indexOf(u'!'); bang >= 0) {
        title = text.left(bang);
        cells = text.mid(bang + 1);
    } else if (isCellReference(text)) {
        named = false;
        cells = text;
    } else {
        title = text;
    }
    Range range;
    if (named) {
        const auto found = std::find_if(sheets.cbegin(), sheets.cend(),
                                        [&title](const Worksheet& sheet) { return sheet.title == title; });
        if (found == sheets.cend())
            return std::nullopt;
        range.sheet = int(found - sheets.cbegin());
    } else if (sheets.isEmpty()) {
        return std::nullopt;
    }
    if (cells.isEmpty())
        return range;
    if (!isCellReference(cells))
        return std::nullopt;
    const QStringList corners = cells.split(u':');
    const auto first = cellOf(corners[0]);
    range.row = first->first;
    range.column = first->second;
    if (corners.size() == 2) {
        const auto last = cellOf(corners[1]);
        range.endRow = last->first + 1;
        range.endColumn = last->second + 1;
    }
    return range;
}

FakeGoogleSheets::Cell& FakeGoogleSheets::cellAt(Worksheet& sheet, int row, int column)
{
    if (sheet.grid.size() <= row)
        sheet.grid.resize(row + 1);
    if (sheet.grid[row].size() <= column)
        sheet.grid[row].resize(column + 1);
    return sheet.grid[row][column];
}

FakeGoogleSheets::Worksheet* FakeGoogleSheets::find(QList<Worksheet>& sheets, const QString& title)
{
    const auto found =
        std::find_if(sheets.begin(), sheets.end(), [&title](const Worksheet& sheet) { return sheet.title == title; });
    return found == sheets.end() ? nullptr : &*found;
}
