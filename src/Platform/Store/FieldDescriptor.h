#pragma once

#include "Platform/Store/FieldKind.h"
#include "Platform/Store/Value.h"

#include <QString>

class EntityDescriptor;

// The declared initial value of a field: also what the store records as the
// column's default when an older store gains the column.
struct FieldDefault {
    enum class Kind { None, Literal, Now, RandomUuid };
    Kind kind = Kind::None;
    Value literal;

    static FieldDefault none() { return {}; }
    static FieldDefault of(Value value) { return {Kind::Literal, std::move(value)}; }
    static FieldDefault now() { return {Kind::Now, {}}; }
    static FieldDefault randomUuid() { return {Kind::RandomUuid, {}}; }
};

struct FieldDescriptor {
    QString name;
    FieldKind kind = FieldKind::Text;
    bool optional = false;
    FieldDefault initial;
    bool unique = false;
    // Ordered or searched on often enough to deserve an index of its own.
    bool indexed = false;
    // Large bytes (pictures, signatures): read from the store on first access,
    // written only when changed.
    bool loadedOnAccess = false;
    // An optional integer the store gives each new row that has none when
    // the row is first written: one above any number the field has held in
    // this store, so none is ever given twice. Rows stored before the field
    // existed are numbered in the order they were stored.
    bool numberedOnInsert = false;
    QString earlierName;
    const EntityDescriptor& (*linkTarget)() = nullptr;

    bool isLink() const { return kind == FieldKind::Link; }
};

// A to-many list: derived from the to-one link `inverse` on the target type.
struct ListDescriptor {
    QString name;
    const EntityDescriptor& (*target)() = nullptr;
    QString inverse;
    DeleteRule rule = DeleteRule::Nullify;
};
