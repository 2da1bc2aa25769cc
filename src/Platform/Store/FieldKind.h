#pragma once

// How a stored field is held in memory and in its column. A link is a to-one
// relationship: its column holds the target record's store id.
enum class FieldKind {
    Text,
    Integer,
    Real,
    Flag,
    Time,
    Bytes,
    Uuid,
    Decimal,
    Link,
};

enum class DeleteRule {
    Nullify,
    Cascade,
};
