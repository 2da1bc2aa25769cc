#pragma once

#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

// The one text form of identifiers in the store, on the wire and in exports:
// "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
class UuidText {
public:
    // Upper case, hyphenated, without braces.
    static QString format(const QUuid& uuid);
    // Exactly 8-4-4-4-12 hex digits in either case; nothing around them.
    static std::optional<QUuid> parse(QStringView text);
    static QUuid random();
    // As many random UUIDs as `into` holds, at the cost of one read of the
    // system's random source: for work that names a million records.
    static void random(QUuid* into, qsizetype count);
};
