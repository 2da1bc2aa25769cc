#pragma once

#include <QLatin1StringView>

#include <span>

// One key of a record type's change map: which stored field it carries and
// how that field becomes text on the wire.
struct ChangeMapKey {
    enum class Rule {
        // As stored, also the stored raw value of an enumeration.
        Text,
        // Base 10, "-" before a negative value.
        Integer,
        // Plain digits, "." as separator whatever the locale.
        Decimal,
        // "true" or "false".
        Flag,
        // UTC in whole seconds with "Z".
        Date,
        // The stored bytes, Base64 once the request is written.
        Bytes,
        // A label design's element list: as Bytes, with each image element
        // naming its picture by the picture's server id.
        LabelElements,
        // A list of progress-tag ids: as Bytes, each tag named by its
        // server id.
        TagIds,
        // The linked record's server id.
        Link,
    };
    enum class Presence {
        Always,
        // Always there: "" while the optional field is absent.
        EmptyWhenAbsent,
        // Left out while the optional field or the link is empty, or while
        // the linked record has no server id.
        WhenSet,
    };

    QLatin1StringView key;
    int field;
    Rule rule;
    Presence presence;
};

using ChangeMap = std::span<const ChangeMapKey>;
