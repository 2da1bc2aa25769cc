/*
 * Turns the JSON cells of a worksheet reply into rows of text. decode walks the "values" array and
 * sends each row through sheetRowTexts, which converts cell by cell with cellText. The first row
 * or cell that doesn't fit ends the walk and is reported to the reader by its position; values is
 * set only after the last row, so a failed reply carries no partial grid.
 */
#include "Services/Integrations/GoogleSheets/GoogleSheetValuesResponse.h"

#include "Platform/Decimal.h"

namespace {

// The row's texts; none, with `failedCell` its position, when an element is no text.
std::optional<QStringList> sheetRowTexts(const JsonReplyReader::Json& row, qsizetype& failedCell)
{
    if (!row.is_array()) {
        // No cell has a negative index, so -1 tells decode that the row itself is no array.
        failedCell = -1;
        return std::nullopt;
    }
    QStringList texts;
    texts.reserve(qsizetype(row.size()));
    for (const JsonReplyReader::Json& cell : row) {
        std::optional<QString> text = GoogleSheetValuesResponse::cellText(cell);
        if (!text) {
            // The texts gathered so far are the cells before this one, so a bad third cell gives
            // 2.
            failedCell = texts.size();
            return std::nullopt;
        }
        texts.append(std::move(*text));
    }
    return texts;
}

}

std::optional<QString> GoogleSheetValuesResponse::cellText(const JsonReplyReader::Json& cell)
{
    switch (cell.type()) {
    case JsonReplyReader::Json::value_t::string:
        return QString::fromStdString(cell.get<std::string>());
    case JsonReplyReader::Json::value_t::number_integer:
        return QString::number(cell.get<qint64>());
    case JsonReplyReader::Json::value_t::number_unsigned:
        // Read as unsigned so that integers above the signed 64-bit maximum keep their digits.
        return QString::number(cell.get<quint64>());
    case JsonReplyReader::Json::value_t::number_float: {
        const std::optional<Decimal> number = Decimal::fromDouble(cell.get<double>());
        return number ? std::optional(number->toString()) : std::nullopt;
    }
    case JsonReplyReader::Json::value_t::boolean:
        return cell.get<bool>() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case JsonReplyReader::Json::value_t::null:
        return QString();
    default:
        return std::nullopt;
    }
}

GoogleSheetValuesResponse GoogleSheetValuesResponse::decode(JsonReplyReader& reader)
{
    GoogleSheetValuesResponse response;
    response.range = reader.optionalText("range");
    response.majorDimension = reader.optionalText("majorDimension");
    const JsonReplyReader::Json* rows = reader.optionalArray("values");
    if (!rows)
        return response;
    QList<QStringList> grid;
    grid.reserve(qsizetype(rows->size()));
    for (const JsonReplyReader::Json& row : *rows) {
        qsizetype failedCell = 0;
        std::optional<QStringList> texts = sheetRowTexts(row, failedCell);
        if (!texts) {
            // A bad third cell in the fourth row reads "values[3][2]"; a fourth row that is no
            // array, "values[3]".
            const QString at = QStringLiteral("values[%1]").arg(grid.size())
                + (failedCell < 0 ? QString() : QStringLiteral("[%1]").arg(failedCell));
            reader.fail(at.toLatin1().constData());
            return response;
        }
        grid.append(std::move(*texts));
    }
    response.values = std::move(grid);
    return response;
}
