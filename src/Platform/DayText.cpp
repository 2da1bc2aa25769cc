#include "Platform/DayText.h"

namespace {

constexpr QStringView kFormat = u"yyyy-MM-dd";

}

namespace DayText {

QString format(QDate day)
{
    return day.toString(kFormat);
}

std::optional<QDate> parse(QStringView text)
{
    const QDate day = QDate::fromString(text.toString(), kFormat);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

}
