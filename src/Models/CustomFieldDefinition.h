#pragma once

#include "Models/CustomFieldType.h"
#include "Platform/JsonField.h"

#include <QStringList>
#include <QUuid>

#include <optional>

// One custom field of a work-order template. Its label is also the key of
// its value in a work order's custom-field values. Equality compares every
// field, the id included; absent options differ from an empty list.
struct CustomFieldDefinition {
    QUuid id;
    QString label;
    CustomFieldType type = CustomFieldType::Text;
    // The choices of a select field.
    std::optional<QStringList> options;
    qint64 sortOrder = 0;

    // Gives the definition a new random id.
    CustomFieldDefinition(QString label, CustomFieldType type, std::optional<QStringList> options,
                          qint64 sortOrder);

    // A missing or null "id" reads as a new random id, "type" as text,
    // "options" as none and "sortOrder" as 0; a missing "label", a "type"
    // outside the raw values or any value of the wrong type fails.
    static std::optional<CustomFieldDefinition> fromJson(const JsonField::Json& json);
    // "options" is written only when present.
    JsonField::Json toJson() const;

    friend bool operator==(const CustomFieldDefinition&, const CustomFieldDefinition&) = default;
};

size_t qHash(const CustomFieldDefinition& definition, size_t seed = 0);
