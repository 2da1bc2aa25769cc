#include "Platform/Store/SchemaVersion.h"

#include <QStringList>

QString SchemaVersion::text() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

std::optional<SchemaVersion> SchemaVersion::parse(QStringView text)
{
    const auto parts = text.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok);
        if (!ok || numbers[i] < 0)
            return std::nullopt;
    }
    return SchemaVersion{numbers[0], numbers[1], numbers[2]};
}
