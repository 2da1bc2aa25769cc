/*
 * Reads and writes Square's catalog, locations and inventory counts for IntegrationService. The
 * catalog calls send through bearerRequest, decode the reply and return either a value or a
 * ProviderFailure. Creating an item sends temporary "#" ids that the reply turns into permanent
 * ones, and the request is kept in PendingCreations before it goes out and forgotten once a reply
 * decodes. Updating reads the stored object, builds the new one from it and writes that back.
 * Counts go out in batches with one accepted flag per change, so a caller can tell by position
 * which were taken.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Models/QBInventoryItem.h"
#include "Platform/Clock.h"
#include "Platform/Iso8601.h"
#include "Platform/JsonReply.h"
#include "Platform/ServiceErrorBody.h"
#include "Platform/UuidText.h"
#include "Services/Integrations/Shared/PendingCreations.h"
#include "Services/Integrations/Shared/ProviderJsonReply.h"
#include "Services/Integrations/Square/SquareItemUpdate.h"
#include "Services/Integrations/Square/SquareRequests.h"
#include "Services/NetworkService.h"

#include <utility>

namespace {

// Changes are cut into slices of this size, each its own request: 250 changes go as 100, 100 and
// 50.
constexpr qsizetype kChangesPerBatch = 100;
// One day in seconds; squareOccurredAt replaces a time further back than this with the present.
constexpr qint64 kOldestCountSeconds = 86400;

// Shared by updateSquareCatalogItem, which puts it before a failed read, and isSquareItemGone,
// which recognises that failure by it. The two must use the same text or a vanished item is no
// longer noticed.
const QString& fetchItemFailedLead()
{
    static const QString lead = QStringLiteral("Fetch catalog item failed: ");
    return lead;
}

// Square's own words for a refusal, read from its error list: each
// error's detail (or code) and the field it names.
std::optional<QString> squareReason(const NetworkFailure& failure)
{
    const NetworkError* error = failure.networkError();
    // Only an HTTP answer with a body can hold Square's reasons; a connection failure gives none.
    if (!error || error->kind() != NetworkError::Kind::HttpError || !error->body())
        return std::nullopt;
    const std::optional<ServiceErrorBody> read = ServiceErrorBody::read(error->body()->toUtf8());
    return read ? read->message : std::nullopt;
}

// A failed request as the operation's own failure: its prefix and the HTTP
// client's words, the status only when Square answered with one.
IntegrationHTTPError squareOperationFailure(const QString& prefix, const NetworkFailure& failure)
{
    const NetworkError* status = failure.networkError();
    // A status of 0 means that no HTTP answer came, so a dropped connection can't be taken for a
    // 404 by code that tests the status.
    const int statusCode = status && status->kind() == NetworkError::Kind::HttpError ? status->statusCode() : 0;
    return IntegrationHTTPError::httpError(statusCode, prefix + failure.description(), squareReason(failure));
}

// A refused creation names its status and Square's words, never its raw
// body; the connection's own failures pass as they came.
ProviderFailure creationFailure(const NetworkFailure& failure)
{
    static const QString prefix = QStringLiteral("Create catalog item failed: ");
    const NetworkError* error = failure.networkError();
    if (!error)
        return failure;
    if (error->kind() == NetworkError::Kind::HttpError) {
        const std::optional<QString> reason = squareReason(failure);
        QString message = prefix + QStringLiteral("HTTP ") + QString::number(error->statusCode());
        if (reason)
            message += QStringLiteral(": ") + *reason;
        return IntegrationHTTPError::httpError(error->statusCode(), message, reason);
    }
    // A network error other than an HTTP answer has no status to name, so it carries 0 and the
    // error's own description after the prefix.
    return IntegrationHTTPError::httpError(0, prefix + error->errorDescription());
}

// Square refuses a write naming an object it does not hold with 400 and
// the code NOT_FOUND, and in some answers with 404.
bool isMissingObjectRefusal(const NetworkFailure& failure)
{
    const NetworkError* error = failure.networkError();
    if (!error || error->kind() != NetworkError::Kind::HttpError)
        return false;
    // A 400 with another code is a refusal of the content, which reading the object again would
    // not cure, so it doesn't count as missing.
    return error->statusCode() == 404 || (error->statusCode() == 400 && error->bodyCode() == QStringLiteral("NOT_FOUND"));
}

// The permanent id Square gave `sent`: the one the stored object carries,
// else the reply's id mapping; never a "#" id.
std::optional<QString> permanentId(const std::optional<QString>& stored, const SquareUpsertResponse& reply,
                                   const QString& sent)
{
    // A stored id without "#" wins and the mapping is not consulted. A stored "#item" or no stored
    // id at all goes to the mapping, looked up under the temporary id that was sent.
    const std::optional<QString> id = stored && !stored->startsWith(u'#') ? stored : reply.mappedId(sent);
    // The mapped id is tested as well, so an empty or still temporary one ends as no id and the
    // callers report a failure instead of keeping it.
    if (!id || id->isEmpty() || id->startsWith(u'#'))
        return std::nullopt;
    return id;
}

// Takes the first variation, as a creation is sent with a single temporary variation id. Nothing
// here checks for "#"; permanentId does that with the result.
std::optional<QString> createdVariationId(const SquareUpsertResponse& reply)
{
    if (!reply.catalogObject || !reply.catalogObject->itemData || !reply.catalogObject->itemData->variations
        || reply.catalogObject->itemData->variations->isEmpty())
        return std::nullopt;
    return reply.catalogObject->itemData->variations->constFirst().id;
}

// The variation the reply holds beyond the ones sent with their own ids:
// the one added, when the reply maps no id for it.
std::optional<QString> unsentVariationId(const SquareUpsertResponse& reply, const QStringList& sentIds)
{
    if (!reply.catalogObject || !reply.catalogObject->itemData || !reply.catalogObject->itemData->variations)
        return std::nullopt;
    std::optional<QString> unsent;
    for (const SquareCatalogObject& variation : *reply.catalogObject->itemData->variations) {
        if (sentIds.contains(variation.id))
            continue;
        // Two unknown variations leave no way to tell which was added, so neither is chosen and
        // permanentId turns to the id mapping. With A and B sent, a reply of A, B, C gives C,
        // while A, C, D gives none.
        if (unsent)
            return std::nullopt;
        unsent = variation.id;
    }
    return unsent;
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
    // Only the first variation is looked at; if it is malformed, later ones are not tried.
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

// Follows the cursor from page to page until a reply carries none. A failure on any page returns
// that failure and drops the items gathered so far, so a caller never takes part of a catalog for
// the whole.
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
        // A page may come without objects and still carry a cursor, so an empty page does not end
        // the loop.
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

// An empty optional is a successful answer meaning that no variation id could be read; only a
// failed request is returned as a failure.
QCoro::Task<ProviderResult<std::optional<QString>>>
IntegrationService::fetchSquareVariationId(QString baseURL, QString token, QString catalogId)
{
    const NetworkResult<RawReply> reply =
        co_await bearerRequest(baseURL + SquareRequests::catalogObjectPath(catalogId), QStringLiteral("GET"), token);
    if (!reply)
        co_return reply.failure();
    co_return firstVariationId(reply.value().body);
}

// The steps must keep their order: look for a held creation, keep a new one, send it, and forget
// it only after a reply was decoded. Forgetting sooner would let a lost reply lead to a second
// item under a new key.
QCoro::Task<ProviderResult<IntegrationService::CreatedSquareItem>>
IntegrationService::createSquareCatalogItem(QString baseURL, QString token, const QBInventoryItem& item,
                                            SyncFieldPrefs prefs)
{
    // A creation whose reply was lost goes again byte for byte under its
    // key, which Square answers with what the first one made.
    const PendingCreations pending(m_container, QStringLiteral("square"), item, item.squareCatalogItemId());
    const Result<std::optional<PendingCreation>> held = pending.find();
    if (!held)
        co_return ProviderFailure(held.error());
    SquareRequests::SquareNewItemIds sent = SquareRequests::SquareNewItemIds::fresh();
    QByteArray body;
    // A held creation is replayed only if its body and both temporary ids are there; otherwise a
    // new body is built under fresh ids.
    if (const std::optional<PendingCreation>& again = held.value();
        again && again->body && again->temporaryItemId && again->temporaryVariationId) {
        // The ids must be the ones inside the old body, because the reply's mapping is searched by
        // them further down.
        sent = {again->requestKey, *again->temporaryItemId, *again->temporaryVariationId};
        body = *again->body;
    } else {
        body = SquareRequests::itemCreation(item, prefs, sent);
        // Kept before the request goes out, so that a reply lost on the way still leaves the key
        // and body to send again. If it can't be kept, nothing is sent.
        if (const Result<void> kept = pending.keep({sent.idempotencyKey, body, sent.itemId, sent.variationId}); !kept)
            co_return ProviderFailure(kept.error());
    }
    const NetworkResult<RawReply> reply = co_await bearerRequest(baseURL + QStringLiteral("/v2/catalog/object"),
                                                                 QStringLiteral("POST"), token, body);
    if (!reply)
        co_return pending.failed(creationFailure(reply.failure()), &reply.failure(), QStringLiteral("Square"));
    const ProviderResult<SquareUpsertResponse> decoded =
        decodedProviderReply<SquareUpsertResponse>(reply.value().body);
    // An unreadable reply returns before the creation is forgotten, since Square may have made the
    // item.
    if (!decoded)
        co_return decoded.error();
    pending.forget();
    const SquareUpsertResponse& created = decoded.value();
    // A "#" id stored on the item would send every later write after an
    // object that never exists.
    const std::optional<QString> catalogId = permanentId(
        created.catalogObject ? std::optional(created.catalogObject->id) : std::nullopt, created, sent.itemId);
    // Both ids are needed: updateSquareCatalogItem sends nothing for an item that lacks either of
    // them.
    const std::optional<QString> variationId = permanentId(createdVariationId(created), created, sent.variationId);
    if (!catalogId || !variationId)
        co_return IntegrationHTTPError::httpError(0, QStringLiteral("Create catalog item failed: no catalog object in reply"));
    co_return CreatedSquareItem{*catalogId, *variationId};
}

// Returns the new variation's id when the update had to add one, and an empty optional when there
// is no id to store. The item is a reference read after the first await, so the caller must keep
// it alive until the task ends.
QCoro::Task<ProviderResult<std::optional<QString>>>
IntegrationService::updateSquareCatalogItem(QString baseURL, QString token, const QBInventoryItem& item,
                                            SyncFieldPrefs prefs)
{
    using Updated = ProviderResult<std::optional<QString>>;
    const std::optional<QString> catalogId = item.squareCatalogItemId();
    const std::optional<QString> variationId = item.squareVariationId();
    // An item not linked to both a catalog object and a variation is no error: it succeeds without
    // a request.
    if (!catalogId || !variationId)
        co_return Updated(std::optional<QString>());
    // A variation Square dropped after its copy was read is refused as
    // missing: read once more, and the copy shows it gone.
    for (int attempt = 0;; ++attempt) {
        const NetworkResult<RawReply> retrieved = co_await bearerRequest(
            baseURL + SquareRequests::catalogObjectPath(*catalogId), QStringLiteral("GET"), token);
        // This failure carries the lead and status that isSquareItemGone tests for, so its wording
        // is more than a message.
        if (!retrieved)
            co_return squareOperationFailure(fetchItemFailedLead(), retrieved.failure());
        ProviderResult<SquareItemUpdate::RetrieveResponse> current =
            decodedProviderReply<SquareItemUpdate::RetrieveResponse>(retrieved.value().body);
        if (!current)
            co_return current.error();
        // Each attempt gets a new idempotency key and a new temporary variation id, because the
        // second body is built from a newer copy and is a different request to Square.
        const SquareItemUpdate::Upsert upsert = SquareItemUpdate::upsert(
            std::move(current).value(), item, *catalogId, *variationId, prefs, SquareRequests::newIdempotencyKey(),
            u"#var_" + UuidText::format(UuidText::random()));
        const NetworkResult<RawReply> upserted = co_await bearerRequest(
            baseURL + QStringLiteral("/v2/catalog/object"), QStringLiteral("POST"), token, upsert.body);
        if (!upserted) {
            // Only the first refusal is retried, so there are at most two reads and two writes; a
            // second one is returned as the failure.
            if (attempt == 0 && isMissingObjectRefusal(upserted.failure()))
                continue;
            co_return squareOperationFailure(QStringLiteral("Update catalog item failed: "), upserted.failure());
        }
        // Without an added variation there is no new id to learn, so the reply is not decoded and
        // can't fail the update.
        if (!upsert.addedVariationId)
            co_return Updated(std::optional<QString>());
        const ProviderResult<SquareUpsertResponse> decoded =
            decodedProviderReply<SquareUpsertResponse>(upserted.value().body);
        if (!decoded)
            co_return decoded.error();
        // The variation missing from otherVariationIds is tried first, and the id mapping for the
        // temporary id is the fallback.
        const std::optional<QString> added = permanentId(
            unsentVariationId(decoded.value(), upsert.otherVariationIds), decoded.value(), *upsert.addedVariationId);
        if (!added)
            co_return IntegrationHTTPError::httpError(
                0, QStringLiteral("Update catalog item failed: no id for the variation added in reply"));
        co_return Updated(added);
    }
}

// True only for a 404 on reading the object. A 404 on the write begins with "Update catalog item
// failed: " and gives false, as the object itself was read just before.
bool IntegrationService::isSquareItemGone(const ProviderFailure& failure)
{
    const IntegrationHTTPError* refused = failure.providerError();
    return refused && refused->statusCode() == 404 && refused->message().startsWith(fetchItemFailedLead());
}

QCoro::Task<QStringList> IntegrationService::batchSetSquareInventoryCounts(QString baseURL, QString token,
                                                                         QList<SquareInventoryChange> changes)
{
    co_return (co_await sendSquareInventoryCounts(std::move(baseURL), std::move(token), std::move(changes))).messages;
}

// Sends the batches in turn and goes on after a failed one. The accepted list runs parallel to
// changes, one flag per change in the same order, and pushSquareCounts relies on that to match
// flags to items.
QCoro::Task<IntegrationService::SquareCountsSent>
IntegrationService::sendSquareInventoryCounts(QString baseURL, QString token, QList<SquareInventoryChange> changes)
{
    SquareCountsSent sent;
    // Taken once, so the batches of one run all carry the same time.
    const QString occurredAt = squareOccurredAt(Clock::now());
    for (qsizetype first = 0; first < changes.size(); first += kChangesPerBatch) {
        const QList<SquareInventoryChange> batch = changes.mid(first, kChangesPerBatch);
        const NetworkResult<RawReply> reply =
            co_await bearerRequest(baseURL + QStringLiteral("/v2/inventory/changes/batch-create"),
                                   QStringLiteral("POST"), token,
                                   SquareRequests::inventoryChanges(batch, occurredAt, SquareRequests::newIdempotencyKey()));
        // A request succeeds or fails as a whole here, so every change in the batch gets the same
        // flag.
        for (qsizetype i = 0; i < batch.size(); ++i)
            sent.accepted.append(bool(reply));
        // Positions are shown counting from 1: the third batch of 250 changes has first = 200 and
        // 50 entries, and reads "items 201-250".
        if (!reply)
            sent.messages.append(QStringLiteral("Inventory batch (items %1-%2) failed: %3")
                                     .arg(first + 1)
                                     .arg(first + batch.size())
                                     .arg(reply.failure().description()));
    }
    co_return sent;
}

// Sets one count through the same endpoint as the batches, but returns a failure with its status
// and Square's reason instead of a message.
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

// Keeps a time up to exactly one day old and replaces an older one with now: at noon, yesterday's
// 12:00:00 stays and 11:59:59 becomes today's noon.
QString IntegrationService::squareOccurredAt(const QDateTime& time)
{
    const QDateTime now = Clock::now();
    return Iso8601::formatSeconds(time < now.addSecs(-kOldestCountSeconds) ? now : time);
}
