#pragma once

#include <QString>

#include <compare>
#include <optional>

struct SchemaVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    QString text() const;
    static std::optional<SchemaVersion> parse(QStringView text);

    auto operator<=>(const SchemaVersion&) const = default;
};
