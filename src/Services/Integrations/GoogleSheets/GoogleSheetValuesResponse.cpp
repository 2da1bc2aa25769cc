#include "Services/Integrations/GoogleSheets/GoogleSheetValuesResponse.h"

namespace {

// The row's texts; none, with `failedCell` its position, when an element is no text.
std::optional<QStringList> sheetRowTexts(const JsonReplyReader::Json& row, qsizetype& failedCell)
{
    if (!row.is_array()) {
        failedCell = -1;
        return std::nullopt;
    }
    QStringList texts;
    texts.reserve(qsizetype(row.size()));
    for (const JsonReplyReader::Json& cell : row) {
        if (!cell.is_string()) {
            failedCell = texts.size();
            return std::nullopt;
        }
        texts.append(QString::fromStdString(cell.get<std::string>()));
    }
    return texts;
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
