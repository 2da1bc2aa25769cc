/*
 * Decodes one sync log entry, filling the inherited log fields and the entry's own id and creation
 * time from the same reader.
 */
#include "Services/Sync/Wire/SyncLogEntryDTO.h"

#include "Platform/UuidText.h"

SyncLogEntryDTO SyncLogEntryDTO::decode(JsonReplyReader& reader)
{
    SyncLogEntryDTO entry;
    const QString id = reader.text("id");
    // A text that is no UUID is reported as a failure of "id". If the reader has failed already,
    // nothing is added, and the id stays null.
    if (const std::optional<QUuid> uuid = UuidText::parse(id))
        entry.id = *uuid;
    else if (reader.ok())
        reader.fail("id");
    entry.deviceId = reader.text("deviceId");
    entry.deviceType = reader.text("deviceType");
    entry.deviceName = reader.optionalText("deviceName");
    entry.integration = reader.text("integration");
    entry.direction = reader.text("direction");
    entry.success = reader.flag("success");
    entry.itemsPushed = reader.integer("itemsPushed");
    entry.itemsPulled = reader.integer("itemsPulled");
    entry.entityBreakdown = reader.optionalTextMaps("entityBreakdown");
    entry.errors = reader.optionalTextList("errors");
    entry.durationMs = reader.optionalInteger("durationMs");
    entry.createdAt = reader.optionalTime("createdAt");
    return entry;
}
