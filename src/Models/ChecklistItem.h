#pragma once

#include "Platform/JsonField.h"

#include <QUuid>

#include <optional>

// One checklist entry of a work order, kept in the work order's JSON list.
// Equality compares every field, the id included.
struct ChecklistItem {
    QUuid id;
    QString item;
    bool checked = false;
    std::optional<QString> notes;

    // Gives the entry a new random id.
    explicit ChecklistItem(QString item, bool checked = false, std::optional<QString> notes = std::nullopt);

    // A missing or null "id" reads as a new random id, "checked" as false and
    // "notes" as none; a missing "item" or any value of the wrong type fails.
    static std::optional<ChecklistItem> fromJson(const JsonField::Json& json);
    // "notes" is written only when present.
    JsonField::Json toJson() const;

    friend bool operator==(const ChecklistItem&, const ChecklistItem&) = default;
};

size_t qHash(const ChecklistItem& entry, size_t seed = 0);
