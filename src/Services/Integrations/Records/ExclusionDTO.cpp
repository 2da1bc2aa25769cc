/*
 * Reads an exclusion from a JSON reply and writes it back under the same two keys, so an id
 * without a name survives the round trip.
 */
#include "Services/Integrations/Records/ExclusionDTO.h"

#include "Platform/JsonField.h"

ExclusionDTO ExclusionDTO::decode(JsonReplyReader& reader)
{
    ExclusionDTO exclusion;
    exclusion.externalId = reader.text("externalId");
    exclusion.name = reader.optionalText("name");
    return exclusion;
}

JsonReplyReader::Json ExclusionDTO::toJson() const
{
    JsonReplyReader::Json object = JsonReplyReader::Json::object();
    object["externalId"] = JsonField::toJson(externalId);
    JsonField::putPresent(object, "name", name);
    return object;
}
