/*
 * Reads and writes a checklist entry as a JSON object and hashes it over the fields that equality
 * compares. The constructor draws a fresh id each time, so fromJson() puts a stored one back
 * afterwards.
 */
#include "Models/ChecklistItem.h"

#include "Platform/JsonObjectReader.h"
#include "Platform/UuidText.h"

#include <QHashFunctions>

ChecklistItem::ChecklistItem(QString item, bool checked, std::optional<QString> notes)
    : id(UuidText::random()), item(std::move(item)), checked(checked), notes(std::move(notes))
{
}

std::optional<ChecklistItem> ChecklistItem::fromJson(const JsonField::Json& json)
{
    JsonObjectReader reader(json);
    const std::optional<QUuid> id = reader.uuid("id");
    std::optional<QString> item = reader.text("item");
    const std::optional<bool> checked = reader.flag("checked");
    std::optional<QString> notes = reader.text("notes");
    // The fields are all read before ok() is asked, so one check covers an error in whichever of
    // them it arose.
    if (!reader.ok() || !item)
        return std::nullopt;
    ChecklistItem entry(std::move(*item), checked.value_or(false), std::move(notes));
    if (id)
        entry.id = *id;
    return entry;
}

JsonField::Json ChecklistItem::toJson() const
{
    JsonField::Json json = {
        {"id", JsonField::toJson(UuidText::format(id))},
        {"item", JsonField::toJson(item)},
        {"checked", checked},
    };
    if (notes)
        json["notes"] = JsonField::toJson(*notes);
    return json;
}

size_t qHash(const ChecklistItem& entry, size_t seed)
{
    // Hashing has_value() as well lets absent notes and empty notes, which are unequal, hash
    // differently.
    return qHashMulti(seed, entry.id, entry.item, entry.checked, entry.notes.has_value(),
                      entry.notes.value_or(QString()));
}
