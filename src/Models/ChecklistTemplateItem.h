#pragma once

#include "Platform/JsonField.h"

#include <QUuid>

#include <optional>

// One checklist line of a work-order template; lower sortOrder comes first.
// Equality compares every field, the id included.
struct ChecklistTemplateItem {
    QUuid id;
    QString label;
    // Whether the line offers a notes field; applying a template does not carry it.
    bool hasTextField = false;
    qint64 sortOrder = 0;

    // Gives the line a new random id.
    ChecklistTemplateItem(QString label, bool hasTextField, qint64 sortOrder);

    // A missing or null "id" reads as a new random id, "hasTextField" as false
    // and "sortOrder" as 0; a missing "label" or any value of the wrong type fails.
    static std::optional<ChecklistTemplateItem> fromJson(const JsonField::Json& json);
    JsonField::Json toJson() const;

    friend bool operator==(const ChecklistTemplateItem&, const ChecklistTemplateItem&) = default;
};

size_t qHash(const ChecklistTemplateItem& line, size_t seed = 0);
