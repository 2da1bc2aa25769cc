#include "Services/Integrations/SquareRequests.h"

#include "Platform/JsonReplyReader.h"

#include <QUrl>

namespace {

using Json = JsonReplyReader::Json;

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

Json textArray(const QStringList& texts)
{
    Json array = Json::array();
    for (const QString& text : texts)
        array.push_back(text.toStdString());
    return array;
}

}

namespace SquareRequests {

QString catalogListPath(const std::optional<QString>& cursor)
{
    QString path = QStringLiteral("/v2/catalog/list?types=ITEM");
    if (cursor)
        path += QStringLiteral("&cursor=") + encoded(*cursor);
    return path;
}

QString catalogObjectPath(const QString& catalogObjectId)
{
    return QStringLiteral("/v2/catalog/object/") + encoded(catalogObjectId);
}

QByteArray inventoryChanges(const QList<SquareInventoryChange>& changes, const QString& occurredAt,
                            const QString& idempotencyKey)
{
    Json list = Json::array();
    for (const SquareInventoryChange& change : changes) {
        Json count = Json::object();
        count["catalog_object_id"] = change.variationId.toStdString();
        count["location_id"] = change.locationId.toStdString();
        count["quantity"] = std::to_string(change.quantity);
        count["state"] = "IN_STOCK";
        count["occurred_at"] = occurredAt.toStdString();
        list.push_back(Json{{"type", "PHYSICAL_COUNT"}, {"physical_count", std::move(count)}});
    }
    Json body = Json::object();
    body["idempotency_key"] = idempotencyKey.toStdString();
    body["changes"] = std::move(list);
    body["ignore_unchanged_counts"] = true;
    return QByteArray::fromStdString(body.dump());
}

QByteArray inventoryCountsQuery(const QStringList& catalogObjectIds, const QString& locationId,
                                const std::optional<QString>& cursor)
{
    Json body = Json::object();
    body["catalog_object_ids"] = textArray(catalogObjectIds);
    body["location_ids"] = textArray({locationId});
    body["states"] = textArray({QStringLiteral("IN_STOCK")});
    if (cursor)
        body["cursor"] = cursor->toStdString();
    return QByteArray::fromStdString(body.dump());
}

}
