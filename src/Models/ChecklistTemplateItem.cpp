/*
 * Turns a template's checklist line into a JSON object and back, and hashes it. Reading goes
 * through the public constructor, which gives the line a random id, and then replaces that id when
 * the JSON held one.
 */
#include "Models/ChecklistTemplateItem.h"

#include "Platform/JsonObjectReader.h"
#include "Platform/UuidText.h"

#include <QHashFunctions>

ChecklistTemplateItem::ChecklistTemplateItem(QString label, bool hasTextField, qint64 sortOrder)
    : id(UuidText::random()), label(std::move(label)), hasTextField(hasTextField), sortOrder(sortOrder)
{
}

std::optional<ChecklistTemplateItem> ChecklistTemplateItem::fromJson(const JsonField::Json& json)
{
    JsonObjectReader reader(json);
    const std::optional<QUuid> id = reader.uuid("id");
    std::optional<QString> label = reader.text("label");
    const std::optional<bool> hasTextField = reader.flag("hasTextField");
    const std::optional<qint64> sortOrder = reader.integer("sortOrder");
    if (!reader.ok() || !label)
        return std::nullopt;
    ChecklistTemplateItem line(std::move(*label), hasTextField.value_or(false), sortOrder.value_or(0));
    // With no stored id the random one stays, so reading the same JSON twice gives two unequal
    // lines.
    if (id)
        line.id = *id;
    return line;
}

JsonField::Json ChecklistTemplateItem::toJson() const
{
    // All four keys are written, even for a false hasTextField or a sortOrder of 0.
    return {
        {"id", JsonField::toJson(UuidText::format(id))},
        {"label", JsonField::toJson(label)},
        {"hasTextField", hasTextField},
        {"sortOrder", sortOrder},
    };
}

size_t qHash(const ChecklistTemplateItem& line, size_t seed)
{
    return qHashMulti(seed, line.id, line.label, line.hasTextField, line.sortOrder);
}
