#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Clock.h"
#include "Platform/Decimal.h"
#include "Platform/Iso8601.h"
#include "Platform/JsonReply.h"
#include "Services/Integrations/ProviderJsonReply.h"
#include "Services/Integrations/Square/SquareItemUpdate.h"
#include "Services/Integrations/Square/SquareRequests.h"
#include "Services/NetworkService.h"

#include <limits>
#include <utility>

namespace {

constexpr qsizetype kChangesPerBatch = 100;
constexpr qint64 kOldestCountSeconds = 86400;

// A failed request as the operation's own failure: its prefix and the HTTP
// client's words, the status only when Square answered with one.
IntegrationHTTPError squareOperationFailure(const QString& prefix, const NetworkFailure& failure)
{
    const NetworkError* status = failure.networkError();
    const int statusCode = status && status->kind() == NetworkError::Kind::HttpError ? status->statusCode() : 0;
    return IntegrationHTTPError::httpError(statusCode, prefix + failure.description());
}

// A refused creation names only its status, never Square's body; the
// connection's own failures pass as they came.
ProviderFailure creationFailure(const NetworkFailure& failure)
{
    static const QString prefix = QStringLiteral("Create catalog item failed: ");
    const NetworkError* error = failure.networkError();
    if (!error)
        return failure;
    if (error->kind() == NetworkError::Kind::HttpError)
        return IntegrationHTTPError::httpError(error->statusCode(),
                                               prefix + QStringLiteral("HTTP ") + QString::number(error->statusCode()));
    return IntegrationHTTPError::httpError(0, prefix + error->errorDescription());
}

// The permanent id Square gave `sent`: the one the stored object carries,
// else the reply's id mapping; never a "#" id.
std::optional<QString> permanentId(const std::optional<QString>& stored, const SquareUpsertResponse& reply,
                                   const QString& sent)
{
    const std::optional<QString> id = stored && !stored->startsWith(u'#') ? stored : reply.mappedId(sent);
    if (!id || id->isEmpty() || id->startsWith(u'#'))
        return std::nullopt;
    return id;
}

std::optional<QString> createdVariationId(const SquareUpsertResponse& reply)
{
    if (!reply.catalogObject || !reply.catalogObject->itemData || !reply.catalogObject->itemData->variations
        || reply.catalogObject->itemData->variations->isEmpty())
        return std::nullopt;
    return reply.catalogObject->itemData->variations->constFirst().id;
}

// The whole-number part of a count Square writes as decimal text ("2.75"
// counts 2); text that is no number counts 0.
qint64 wholeCount(const QString& quantity)
{
    const std::optional<Decimal> number = Decimal::fromString(quantity);
    if (!number)
        return 0;
    const QString digits = number->toString().section(u'.', 0, 0);
    bool fits = false;
    const qint64 whole = digits.toLongLong(&fits);
    if (fits)
        return whole;
    return number->isNegative() ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

qint64 saturatingSum(qint64 left, qint64 right)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

// The variation lookup reads the reply loosely: any other shape is no
// variation, not an error.
std::optional<QString> firstVariationId(const QByteArray& body)
{
    const std::optional<JsonReply::Json> reply = JsonReply::parse(body);
    if (!reply || !reply->is_object())
        return std::nullopt;
    const auto object = reply->find("object");
    if (object == reply->end() || !object->is_object())
        return std::nullopt;
    const auto itemData = object->find("item_data");
    if (itemData == object->end() || !itemData->is_object())
        return std::nullopt;
    const auto variations = itemData->find("variations");
    if (variations == itemData->end() || !variations->is_array() || variations->empty()
        || !variations->front().is_object())
        return std::nullopt;
    const auto id = variations->front().find("id");
    if (id == variations->front().end() || !id->is_string())
        return std::nullopt;
    return QString::fromStdString(id->get<std::string>());
}

}

QCoro::Task<ProviderResult<QList<SquareCatalogObject>>> IntegrationService::fetchSquareCatalogItems(QString baseURL,
                                                                                                  QString token)
{
    QList<SquareCatalogObject> items;
    std::optional<QString> cursor;
    do {
        const NetworkResult<RawReply> reply =
            co_await bearerRequest(baseURL + SquareRequests::catalogListPath(cursor), QStringLiteral("GET"), token);
        if (!reply)
            co_return reply.failure();
        ProviderResult<SquareCatalogListResponse> page =
            decodedProviderReply<SquareCatalogListResponse>(reply.value().body);
        if (!page)
            co_return page.error();
        items.append(page.value().objects.value_or(QList<SquareCatalogObject>()));
        cursor = page.value().cursor;
    } while (cursor);
    co_return items;
}

QCoro::Task<ProviderResult<QList<LocationDTO>>> IntegrationService::fetchSquareLocations(QString baseURL, QString token)
{
    const NetworkResult<RawReply> reply =
        co_await bearerRequest(baseURL + QStringLiteral("/v2/locations"), QStringLiteral("GET"), token);
    if (!reply)
        co_return reply.failure();
    const ProviderResult<SquareLocationsResponse> decoded =
        decodedProviderReply<SquareLocationsResponse>(reply.value().body);
    if (!decoded)
        co_return decoded.error();
    co_return decoded.value().locationDTOs();
}

QCoro::Task<ProviderResult<std::optional<QString>>>
IntegrationService::fetchSquareVariationId(QString baseURL, QString token, QString catalogId)
{
    const NetworkResult<RawReply> reply =
        co_await bearerRequest(baseURL + SquareRequests::catalogObjectPath(catalogId), QStringLiteral("GET"), token);
    if (!reply)
        co_return reply.failure();
    co_return firstVariationId(reply.value().body);
}

QCoro::Task<ProviderResult<IntegrationService::CreatedSquareItem>>
IntegrationService::createSquareCatalogItem(QString baseURL, QString token, const QBInventoryItem& item,
                                            SyncFieldPrefs prefs)
{
    const SquareRequests::SquareNewItemIds sent = SquareRequests::SquareNewItemIds::fresh();
    const NetworkResult<RawReply> reply =
        co_await bearerRequest(baseURL + QStringLiteral("/v2/catalog/object"), QStringLiteral("POST"), token,
                               SquareRequests::itemCreation(item, prefs, sent));
    if (!reply)
        co_return creationFailure(reply.failure());
    const ProviderResult<SquareUpsertResponse> decoded =
        decodedProviderReply<SquareUpsertResponse>(reply.value().body);
    if (!decoded)
        co_return decoded.error();
    const SquareUpsertResponse& created = decoded.value();
    // A "#" id stored on the item would send every later write after an
    // object that never exists.
    const std::optional<QString> catalogId = permanentId(
        created.catalogObject ? std::optional(created.catalogObject->id) : std::nullopt, created, sent.itemId);
    const std::optional<QString> variationId = permanentId(createdVariationId(created), created, sent.variationId);
    if (!catalogId || !variationId)
        co_return IntegrationHTTPError::httpError(0, QStringLiteral("Create catalog item failed: no catalog object in reply"));
    co_return CreatedSquareItem{*catalogId, *variationId};
}

QCoro::Task<ProviderResult<std::monostate>> IntegrationService::updateSquareCatalogItem(QString baseURL, QString token,
                                                                                        const QBInventoryItem& item,
                                                                                        SyncFieldPrefs prefs)
{
    const std::optional<QString> catalogId = item.squareCatalogItemId();
    const std::optional<QString> variationId = item.squareVariationId();
    if (!catalogId || !variationId)
        co_return ProviderResult<std::monostate>(std::monostate());
    const NetworkResult<RawReply> retrieved =
        co_await bearerRequest(baseURL + SquareRequests::catalogObjectPath(*catalogId), QStringLiteral("GET"), token);
    if (!retrieved)
        co_return squareOperationFailure(QStringLiteral("Fetch catalog item failed: "), retrieved.failure());
    ProviderResult<SquareItemUpdate::RetrieveResponse> current =
        decodedProviderReply<SquareItemUpdate::RetrieveResponse>(retrieved.value().body);
    if (!current)
        co_return current.error();
    const NetworkResult<RawReply> upserted = co_await bearerRequest(
        baseURL + QStringLiteral("/v2/catalog/object"), QStringLiteral("POST"), token,
        SquareItemUpdate::body(std::move(current).value(), item, *catalogId, *variationId, prefs,
                               SquareRequests::newIdempotencyKey()));
    if (!upserted)
        co_return squareOperationFailure(QStringLiteral("Update catalog item failed: "), upserted.failure());
    co_return ProviderResult<std::monostate>(std::monostate());
}

QCoro::Task<QStringList> IntegrationService::batchSetSquareInventoryCounts(QString baseURL, QString token,
                                                                         QList<SquareInventoryChange> changes)
{
    co_return (co_await sendSquareInventoryCounts(std::move(baseURL), std::move(token), std::move(changes))).messages;
}

QCoro::Task<IntegrationService::SquareCountsSent>
IntegrationService::sendSquareInventoryCounts(QString baseURL, QString token, QList<SquareInventoryChange> changes)
{
    SquareCountsSent sent;
    const QString occurredAt = squareOccurredAt(Clock::now());
    for (qsizetype first = 0; first < changes.size(); first += kChangesPerBatch) {
        const QList<SquareInventoryChange> batch = changes.mid(first, kChangesPerBatch);
        const NetworkResult<RawReply> reply =
            co_await bearerRequest(baseURL + QStringLiteral("/v2/inventory/changes/batch-create"),
                                   QStringLiteral("POST"), token,
                                   SquareRequests::inventoryChanges(batch, occurredAt, SquareRequests::newIdempotencyKey()));
        for (qsizetype i = 0; i < batch.size(); ++i)
            sent.accepted.append(bool(reply));
        if (!reply)
            sent.messages.append(QStringLiteral("Inventory batch (items %1-%2) failed: %3")
                                     .arg(first + 1)
                                     .arg(first + batch.size())
                                     .arg(reply.failure().description()));
    }
    co_return sent;
}

QCoro::Task<ProviderResult<std::monostate>> IntegrationService::setSquareInventoryCount(QString baseURL, QString token,
                                                                                        QString variationId,
                                                                                        QString locationId,
                                                                                        qint64 quantity)
{
    const QList<SquareInventoryChange> change{{variationId, locationId, quantity}};
    const NetworkResult<RawReply> reply = co_await bearerRequest(
        baseURL + QStringLiteral("/v2/inventory/changes/batch-create"), QStringLiteral("POST"), token,
        SquareRequests::inventoryChanges(change, squareOccurredAt(Clock::now()), SquareRequests::newIdempotencyKey()));
    // Made whole first: a bare std::monostate would land in QCoro's own
    // result variant as its "no result yet", and the task would never end.
    if (reply)
        co_return ProviderResult<std::monostate>(std::monostate());
    co_return squareOperationFailure(QStringLiteral("Set inventory count failed: "), reply.failure());
}

QCoro::Task<ProviderResult<QMap<QString, qint64>>>
IntegrationService::fetchSquareInventoryCounts(QString baseURL, QString token, QStringList catalogObjectIds,
                                               QString locationId)
{
    QMap<QString, qint64> counts;
    if (catalogObjectIds.isEmpty())
        co_return counts;
    std::optional<QString> cursor;
    do {
        const NetworkResult<RawReply> reply = co_await bearerRequest(
            baseURL + QStringLiteral("/v2/inventory/counts/batch-retrieve"), QStringLiteral("POST"), token,
            SquareRequests::inventoryCountsQuery(catalogObjectIds, locationId, cursor));
        if (!reply)
            co_return reply.failure();
        ProviderResult<InventoryCountsResponse> page =
            decodedProviderReply<InventoryCountsResponse>(reply.value().body);
        if (!page)
            co_return page.error();
        for (const InventoryCount& count : page.value().counts.value_or(QList<InventoryCount>())) {
            if (!count.state || *count.state != QLatin1String("IN_STOCK") || !count.catalogObjectId
                || !count.quantity)
                continue;
            qint64& total = counts[*count.catalogObjectId];
            total = saturatingSum(total, wholeCount(*count.quantity));
        }
        cursor = page.value().cursor;
    } while (cursor);
    co_return counts;
}

QString IntegrationService::squareOccurredAt(const QDateTime& time)
{
    const QDateTime now = Clock::now();
    return Iso8601::formatSeconds(time < now.addSecs(-kOldestCountSeconds) ? now : time);
}
