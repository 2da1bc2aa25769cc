/*
 * Converts a template's custom field to and from JSON and hashes it, keeping an absent options
 * list apart from an empty one throughout. fromJson() collects the fields through one reader,
 * gives up on a reader error or a missing label, and otherwise fills the gaps with defaults before
 * a stored id replaces the constructor's random one.
 */
#include "Models/CustomFieldDefinition.h"

#include "Platform/JsonObjectReader.h"
#include "Platform/UuidText.h"

#include <QHashFunctions>

CustomFieldDefinition::CustomFieldDefinition(QString label, CustomFieldType type,
                                             std::optional<QStringList> options, qint64 sortOrder)
    : id(UuidText::random()), label(std::move(label)), type(type), options(std::move(options)),
      sortOrder(sortOrder)
{
}

std::optional<CustomFieldDefinition> CustomFieldDefinition::fromJson(const JsonField::Json& json)
{
    JsonObjectReader reader(json);
    const std::optional<QUuid> id = reader.uuid("id");
    std::optional<QString> label = reader.text("label");
    const std::optional<CustomFieldType> type = reader.rawCase("type", kCustomFieldTypes);
    std::optional<QStringList> options = reader.textList("options");
    const std::optional<qint64> sortOrder = reader.integer("sortOrder");
    if (!reader.ok() || !label)
        return std::nullopt;
    CustomFieldDefinition definition(std::move(*label), type.value_or(CustomFieldType::Text), std::move(options),
                                     sortOrder.value_or(0));
    if (id)
        definition.id = *id;
    return definition;
}

JsonField::Json CustomFieldDefinition::toJson() const
{
    JsonField::Json json = {
        {"id", JsonField::toJson(UuidText::format(id))},
        {"label", JsonField::toJson(label)},
        {"type", JsonField::toJson(kCustomFieldTypes.raw(type))},
    };
    if (options) {
        // Starting from an explicit array makes an empty list come out as [], so it does not read
        // back as absent options.
        JsonField::Json choices = JsonField::Json::array();
        for (const QString& option : *options)
            choices.push_back(JsonField::toJson(option));
        json["options"] = std::move(choices);
    }
    json["sortOrder"] = sortOrder;
    return json;
}

size_t qHash(const CustomFieldDefinition& definition, size_t seed)
{
    // An absent list is hashed as an empty one, and the has_value() term before it keeps the two
    // apart, in step with equality.
    return qHashMulti(seed, definition.id, definition.label, int(definition.type),
                      definition.options.has_value(), definition.options.value_or(QStringList()),
                      definition.sortOrder);
}
