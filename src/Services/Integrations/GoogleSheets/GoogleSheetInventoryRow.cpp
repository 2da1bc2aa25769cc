#include "Services/Integrations/GoogleSheets/GoogleSheetInventoryRow.h"

#include "Services/Integrations/IntegrationService.h"

#include <charconv>
#include <string>

GoogleSheetInventoryRow GoogleSheetInventoryRow::read(const QStringList& cells)
{
    const auto cell = [&cells](qsizetype position) { return position < cells.size() ? cells[position] : QString(); };
    GoogleSheetInventoryRow row;
    row.cellCount = cells.size();
    row.name = cell(0);
    row.internalSku = cell(1);
    row.sku = cell(2);
    row.quantity = integerCell(cell(3));
    row.unitCost = decimalCell(cell(4));
    row.salePrice = decimalCell(cell(5));
    const QStringList& titles = IntegrationService::googleSheetHeader();
    const auto noteUnread = [&](qsizetype position, bool read) {
        if (!read && !cell(position).isEmpty())
            row.unreadFigures.append({titles.at(position), cell(position)});
    };
    noteUnread(3, row.quantity.has_value());
    noteUnread(4, row.unitCost.has_value());
    noteUnread(5, row.salePrice.has_value());
    return row;
}

std::optional<qint64> GoogleSheetInventoryRow::integerCell(QStringView text)
{
    const QStringView digits = text.startsWith(u'+') || text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // The sign stays with the digits so that the lowest value still fits.
    std::string ascii = digits.toString().toStdString();
    if (text.startsWith(u'-'))
        ascii.insert(ascii.begin(), '-');
    qint64 value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

std::optional<Decimal> GoogleSheetInventoryRow::decimalCell(QStringView text)
{
    const std::optional<Decimal> value = Decimal::fromString(text);
    return value && value->fitsArithmetic() ? value : std::nullopt;
}
