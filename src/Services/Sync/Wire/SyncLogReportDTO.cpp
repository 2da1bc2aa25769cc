/*
 * Writes a sync log report as JSON, with the device's members and the sync's own side by side in
 * one object.
 */
#include "Services/Sync/Wire/SyncLogReportDTO.h"

#include "Services/Sync/Wire/DeviceInfoDTO.h"

QByteArray SyncLogReportDTO::encoded() const
{
    // The device object becomes the report itself, so its members stand at the top level, not
    // nested.
    JsonField::Json report = DeviceInfoDTO{deviceId, deviceType, deviceName}.toJson();
    report["integration"] = JsonField::toJson(integration);
    report["direction"] = JsonField::toJson(direction);
    report["success"] = success;
    report["items_pushed"] = itemsPushed;
    report["items_pulled"] = itemsPulled;
    // An empty breakdown is still written, as an empty array.
    if (entityBreakdown) {
        JsonField::Json maps = JsonField::Json::array();
        for (const QMap<QString, QString>& map : *entityBreakdown)
            maps.push_back(JsonField::toJson(map));
        report["entity_breakdown"] = std::move(maps);
    }
    if (errors)
        report["errors"] = JsonField::toJson(*errors);
    if (durationMs)
        report["duration_ms"] = *durationMs;
    return JsonField::compactText(report);
}
