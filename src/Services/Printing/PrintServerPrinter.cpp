#include "Services/Printing/PrintServerPrinter.h"

#include <array>
#include <charconv>

namespace {

// Two decimals with a point, never the locale's separator (printf would follow it).
QString twoDecimals(double value)
{
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
}

}

bool PrintServerPrinter::isAvailable() const
{
    return status == u"idle" || status == u"printing";
}

std::optional<QString> PrintServerPrinter::labelSizeDescription() const
{
    if (!labelWidth || !labelHeight || *labelWidth <= 0 || *labelHeight <= 0)
        return std::nullopt;
    return twoDecimals(*labelWidth / 72) + QStringLiteral(" x ") + twoDecimals(*labelHeight / 72)
        + QStringLiteral(" in");
}

std::optional<PrintServerPrinter> PrintServerPrinter::decode(const PrintServerWire::Json& object)
{
    PrintServerWire::Reader reader(object);
    PrintServerPrinter printer{
        reader.text("name"),
        reader.text("status"),
        reader.optionalText("deviceUri"),
        reader.flag("hasProfile"),
        reader.text("displayName"),
        reader.text("brand"),
        reader.optionalText("model"),
        reader.optionalNumber("labelWidth"),
        reader.optionalNumber("labelHeight"),
        reader.optionalText("labelName"),
        reader.text("role"),
        reader.optionalTextList("compatibleTemplates"),
        reader.flag("sizeCheckEnabled"),
    };
    if (!reader.ok())
        return std::nullopt;
    return printer;
}
