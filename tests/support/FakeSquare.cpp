/*
 * Plays a Square seller held in memory. The constructor binds each path to an Endpoint, and
 * handle() checks the token, takes a scripted fault if one is due, then runs a read directly or
 * sends a write through idempotent(). Seeding calls and requests work on the same lists, so one
 * mutex guards them all; it is recursive because locked methods call one another. A single counter
 * numbers the versions of items and variations alike, and the paging cursors are offsets in
 * disguise.
 */
#include "FakeSquare.h"

#include "Platform/Iso8601.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

using Json = FakeSquare::Json;
using Answer = FakeHttpPeer::Answer;

Answer squareError(int status, const char* category, const char* code, const QString& detail,
                   const char* field = nullptr)
{
    Json error{{"category", category}, {"code", code}, {"detail", detail.toStdString()}};
    if (field)
        error["field"] = field;
    // The list is spelled out with Json::array because a bare brace list around a single value is
    // ambiguous to the library, and "errors" has to be a list even with one entry.
    return Answer{status, QByteArray::fromStdString(Json{{"errors", Json::array({error})}}.dump())};
}

Answer invalidRequest(const char* code, const QString& detail, const char* field = nullptr)
{
    return squareError(400, "INVALID_REQUEST_ERROR", code, detail, field);
}

// A write naming a permanent id Square does not hold: Square makes every
// id itself, so it never creates one under a name the client chose.
Answer notFoundForUpdate(const QString& id)
{
    return invalidRequest("NOT_FOUND", u"Object `%1` not found."_s.arg(id));
}

Answer versionMismatch()
{
    return invalidRequest("VERSION_MISMATCH", u"Object version does not match latest database version."_s,
                          "object.version");
}

Answer ok(const Json& reply)
{
    return Answer{200, QByteArray::fromStdString(reply.dump())};
}

// Gives an empty string when the key is missing, when its value is no string and when `object` is
// no JSON object, as find() then gives end(). Callers use this to treat a wrong type like a
// missing field: a quantity sent as the number 5 reads as empty and is refused.
QString text(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

// The query as a server reads it: "&" separates, "+" is a space.
QMap<QString, QString> queryItems(const QString& target)
{
    QMap<QString, QString> items;
    const qsizetype mark = target.indexOf(u'?');
    if (mark < 0)
        return items;
    for (const QString& pair : target.mid(mark + 1).split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" splits, so "a=b=c" gives the name "a" and the value "b=c".
        const qsizetype equals = pair.indexOf(u'=');
        const auto decoded = [](QString part) {
            // "+" has to become a space before the percent-decoding: the other way round, a "%2B"
            // would turn into "+" and then wrongly into a space.
            return QUrl::fromPercentEncoding(part.replace(u'+', u' ').toUtf8());
        };
        // Without "=" `equals` is -1, and left(-1) gives the whole pair as the name, with a null
        // value. A name sent twice keeps its last value, since insert() replaces.
        items.insert(decoded(pair.left(equals)), equals < 0 ? QString() : decoded(pair.mid(equals + 1)));
    }
    return items;
}

bool isTemporaryId(const QString& id)
{
    return id.startsWith(u'#');
}

// Accepts "5", "-2" and "2.50"; refuses an empty text, "+5", ".5", "5." and "1e3". The pattern is
// compiled once, on first use.
const QRegularExpression& decimalText()
{
    static const QRegularExpression pattern(u"^-?[0-9]+(\\.[0-9]+)?$"_s);
    return pattern;
}

}

FakeSquare::FakeSquare()
{
    const auto on = [this](Endpoint endpoint) {
        // `endpoint` is captured by value because the handler outlives the call to `on` that makes
        // it.
        return [this, endpoint](const Request& request) { return handle(endpoint, request); };
    };
    route(u"GET"_s, u"/v2/catalog/list"_s, on(Endpoint::CatalogList));
    // This path keeps its final slash, which sets a retrieve apart from the upsert's path;
    // catalogRetrieve() cuts off the same prefix to find the id.
    route(u"GET"_s, u"/v2/catalog/object/"_s, on(Endpoint::CatalogRetrieve));
    route(u"POST"_s, u"/v2/catalog/object"_s, on(Endpoint::CatalogUpsert));
    route(u"GET"_s, u"/v2/locations"_s, on(Endpoint::Locations));
    route(u"POST"_s, u"/v2/inventory/changes/batch-create"_s, on(Endpoint::ChangeInventory));
    route(u"POST"_s, u"/v2/inventory/counts/batch-retrieve"_s, on(Endpoint::RetrieveCounts));
}

QString FakeSquare::newId()
{
    const std::lock_guard lock(m_state);
    // Gives "SQ" and 22 digits, 24 characters in all, so a made id never starts with "#" and
    // cannot pass for a temporary one.
    return u"SQ"_s + QString::number(m_nextId++).rightJustified(22, u'0');
}

QString FakeSquare::addItem(Item item)
{
    const std::lock_guard lock(m_state);
    // The item's id must be settled before the loop, because each variation stores it as its
    // "item_id". newId() locks m_state again, which the recursive mutex allows.
    if (item.id.isEmpty())
        item.id = newId();
    Json variations = Json::array();
    for (Variation& variation : item.variations) {
        if (variation.id.isEmpty())
            variation.id = newId();
        Json data{{"item_id", item.id.toStdString()}, {"name", variation.name.toStdString()}};
        if (variation.sku)
            data["sku"] = variation.sku->toStdString();
        if (variation.upc)
            data["upc"] = variation.upc->toStdString();
        if (variation.priceCents)
            data["price_money"] = Json{{"amount", *variation.priceCents}, {"currency", "USD"}};
        // The pricing type follows from the price: a variation without one has no "price_money"
        // and is marked as variable, while a price of 0 still counts as fixed.
        data["pricing_type"] = variation.priceCents ? "FIXED_PRICING" : "VARIABLE_PRICING";
        variations.push_back(Json{{"type", "ITEM_VARIATION"},
                                  {"id", variation.id.toStdString()},
                                  {"version", m_nextVersion++},
                                  {"is_deleted", false},
                                  {"present_at_all_locations", true},
                                  {"item_variation_data", std::move(data)}});
    }
    Json itemData{{"name", item.name.toStdString()}, {"variations", std::move(variations)}};
    if (item.description)
        itemData["description"] = item.description->toStdString();
    // No "version" is given here, so addObject() adds one after the variations have taken theirs.
    // On a new fake, an item with two variations gets 1700000000002, and they get 1700000000000
    // and 1700000000001.
    addObject(Json{{"type", "ITEM"},
                   {"id", item.id.toStdString()},
                   {"is_deleted", false},
                   {"present_at_all_locations", true},
                   {"item_data", std::move(itemData)}});
    return item.id;
}

void FakeSquare::addObject(Json object)
{
    const std::lock_guard lock(m_state);
    if (!object.contains("version"))
        object["version"] = m_nextVersion++;
    m_objects.append(std::move(object));
}

// Looks at each stored object and then at the variations nested in it, since a variation lives
// only inside its item unless it was added as an object of its own. The result is a copy, so it
// stays valid after the lock is gone but does not follow later changes.
std::optional<Json> FakeSquare::catalogObject(const QString& id) const
{
    const std::lock_guard lock(m_state);
    for (const Json& object : m_objects) {
        if (text(object, "id") == id)
            return object;
        if (object.contains("item_data") && object["item_data"].contains("variations")) {
            for (const Json& variation : object["item_data"]["variations"]) {
                if (text(variation, "id") == id)
                    return variation;
            }
        }
    }
    return std::nullopt;
}

void FakeSquare::deleteVariation(const QString& variationId)
{
    const std::lock_guard lock(m_state);
    for (Json& object : m_objects) {
        if (!object.contains("item_data") || !object["item_data"].contains("variations"))
            continue;
        Json& variations = object["item_data"]["variations"];
        for (auto variation = variations.begin(); variation != variations.end(); ++variation) {
            if (text(*variation, "id") != variationId)
                continue;
            // erase() invalidates the loop's iterator, so the method has to return before the loop
            // moves on. An id that is not found changes nothing.
            variations.erase(variation);
            // The new version makes an upsert based on an earlier read of the item fail with
            // VERSION_MISMATCH, so the client cannot bring the variation back unawares. The other
            // variations keep their versions.
            object["version"] = m_nextVersion++;
            return;
        }
    }
}

void FakeSquare::setCatalogPageSize(int size)
{
    const std::lock_guard lock(m_state);
    m_catalogPageSize = size;
}

void FakeSquare::addLocation(Json location)
{
    const std::lock_guard lock(m_state);
    m_locations.append(std::move(location));
}

// The quantity is returned as the text that was stored, so "5" and "5.0" stay distinct. A count
// set to "0" is a value, unlike one that was never set.
std::optional<QString> FakeSquare::count(const QString& variationId, const QString& locationId,
                                         const QString& state) const
{
    const std::lock_guard lock(m_state);
    for (const CountEntry& entry : m_counts) {
        if (entry.variationId == variationId && entry.locationId == locationId && entry.state == state)
            return entry.quantity;
    }
    return std::nullopt;
}

void FakeSquare::setCount(const QString& variationId, const QString& locationId, const QString& quantity,
                          const QString& state)
{
    const std::lock_guard lock(m_state);
    // Variation, location and state together identify an entry. Replacing it in place keeps one
    // entry for each such triple, so count() can stop at its first match, and leaves the order
    // that retrieveCounts() pages through unchanged.
    for (CountEntry& entry : m_counts) {
        if (entry.variationId == variationId && entry.locationId == locationId && entry.state == state) {
            entry.quantity = quantity;
            return;
        }
    }
    m_counts.append({variationId, locationId, state, quantity});
}

int FakeSquare::countWrites(const QString& variationId, const QString& locationId) const
{
    const std::lock_guard lock(m_state);
    // value() gives 0 for a pair never written. Only changeInventory() adds to this tally: a count
    // seeded through setCount() leaves it alone, and so does a repeated request answered from
    // m_idempotentReplies.
    return m_countWrites.value({variationId, locationId});
}

void FakeSquare::setCountsPageSize(int size)
{
    const std::lock_guard lock(m_state);
    m_countsPageSize = size;
}

void FakeSquare::fail(Endpoint endpoint, Fault fault)
{
    const std::lock_guard lock(m_state);
    // Faults for one endpoint queue up and are met in the order scripted, one a request. Two calls
    // with None and then ServerError let the first request through and fail the second.
    m_faults[endpoint].push_back(std::move(fault));
}

void FakeSquare::failEvery(int period, QList<Endpoint> endpoints, Fault fault)
{
    const std::lock_guard lock(m_state);
    // Replaces any earlier periodic fault and starts its count again from 0.
    m_periodicFault = PeriodicFault{period, std::move(endpoints), std::move(fault), 0};
}

std::optional<FakeSquare::Fault> FakeSquare::takeFault(Endpoint endpoint)
{
    const std::lock_guard lock(m_state);
    // The index operator makes an empty queue for an endpoint that has no script yet, so the
    // reference is valid either way.
    std::deque<Fault>& queue = m_faults[endpoint];
    if (!queue.empty()) {
        Fault fault = queue.front();
        queue.pop_front();
        return fault;
    }
    // The order of these tests matters: the counter moves only for a listed endpoint, and only
    // when no scripted fault was taken above. With a period of 3, the counted requests 1 and 2
    // pass and 3 meets the fault, then 6, and so on.
    if (!m_periodicFault || !m_periodicFault->endpoints.contains(endpoint)
        || ++m_periodicFault->counted % m_periodicFault->period != 0)
        return std::nullopt;
    return m_periodicFault->fault;
}

QList<FakeSquare::Json> FakeSquare::objects() const
{
    const std::lock_guard lock(m_state);
    return m_objects;
}

// Opaque to the client, and holding what a careless client would break.
QString FakeSquare::cursorFor(int offset) const
{
    // An offset of 100 gives "Cb+100/&==". Sent back without percent-encoding, it is cut at "&"
    // and its "+" is read as a space, so queryItems() finds "Cb 100/", which offsetOf() rejects.
    return u"Cb+"_s + QString::number(offset) + u"/&=="_s;
}

std::optional<int> FakeSquare::offsetOf(const QString& cursor) const
{
    static const QRegularExpression pattern(u"^Cb\\+([0-9]+)/&==$"_s);
    const QRegularExpressionMatch match = pattern.match(cursor);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

FakeHttpPeer::Answer FakeSquare::handle(Endpoint endpoint, const Request& request)
{
    // The whole list of header values is compared, so a request with no Authorization header or
    // with two of them is refused as well. This comes before takeFault(), so an unauthorized
    // request uses up no scripted fault and does not advance the periodic count.
    const QList<QByteArray> authorization = request.headerValues("Authorization");
    if (authorization != QList<QByteArray>{QByteArray("Bearer ") + kToken})
        return squareError(401, "AUTHENTICATION_ERROR", "UNAUTHORIZED", u"This request could not be authorized."_s);
    const std::optional<Fault> fault = takeFault(endpoint);
    if (fault) {
        switch (fault->kind) {
        case Fault::Kind::RateLimited: {
            Answer answer = squareError(429, "RATE_LIMIT_ERROR", "RATE_LIMITED", u"Rate limited."_s);
            if (!fault->retryAfter.isEmpty())
                answer.headers.append({"Retry-After", fault->retryAfter});
            return answer;
        }
        case Fault::Kind::ServerError:
            return squareError(500, "API_ERROR", "INTERNAL_SERVER_ERROR", u"An internal error occurred."_s);
        case Fault::Kind::Refused:
            return Answer{fault->status, fault->body};
        case Fault::Kind::NotJson:
            return Answer{200, "<html><body>Bad gateway</body></html>", {}, 0, false, "text/html"};
        // These kinds go on to the ordinary answer. None has done its work by leaving the queue;
        // the other two are marked on the answer once the request has been carried out.
        case Fault::Kind::None:
        case Fault::Kind::AppliedButHeld:
        case Fault::Kind::AppliedThenDropped:
            break;
        }
    }
    Answer answer;
    if (request.method == u"GET") {
        answer = endpoint == Endpoint::CatalogList       ? catalogList(request)
                 : endpoint == Endpoint::CatalogRetrieve ? catalogRetrieve(request)
                                                         : locationsReply();
    } else {
        // With exceptions turned off, unreadable input gives a discarded value, which is no
        // object, so the check below covers both broken JSON and JSON of another type.
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        if (!body.is_object())
            return invalidRequest("INVALID_CONTENT_TYPE", u"The request body is not a JSON object."_s);
        const auto write = [this, endpoint](const Json& sent) {
            return endpoint == Endpoint::CatalogUpsert ? catalogUpsert(sent) : changeInventory(sent);
        };
        // Reading counts is a POST but changes nothing, so it needs no idempotency key. With it
        // split off here, `write` has only the upsert and the inventory change to choose between.
        answer = endpoint == Endpoint::RetrieveCounts ? retrieveCounts(body) : idempotent(body, write);
    }
    // The flags are set on this copy, after idempotent() has stored its own. A client that lost
    // the reply and repeats the request with the same key therefore gets the stored reply at once,
    // and the write is not applied twice.
    answer.held = fault && fault->kind == Fault::Kind::AppliedButHeld;
    answer.dropped = fault && fault->kind == Fault::Kind::AppliedThenDropped;
    return answer;
}

FakeHttpPeer::Answer FakeSquare::locationsReply() const
{
    const std::lock_guard lock(m_state);
    // The list converts to a JSON array, so with no locations the reply still holds an empty
    // "locations", while the paged replies leave out an empty list.
    return ok(Json{{"locations", Json(m_locations)}});
}

FakeHttpPeer::Answer FakeSquare::idempotent(const Json& body, const std::function<Answer(const Json&)>& write)
{
    const QString key = text(body, "idempotency_key");
    if (key.isEmpty())
        return invalidRequest("MISSING_REQUIRED_PARAMETER", u"Field must be set"_s);
    if (key.size() > 128)
        return invalidRequest("VALUE_TOO_LONG", u"Field must not be longer than 128"_s);
    // Bodies are compared as text written out again from the parsed JSON. Spacing does not matter,
    // but this JSON type keeps the order of keys, so the same fields in another order count as a
    // different request.
    const QByteArray sent = QByteArray::fromStdString(body.dump());
    // The lock is held from the lookup to the insert, so two requests with the same key cannot
    // both run the write. `write` locks m_state again inside it.
    const std::lock_guard lock(m_state);
    const auto earlier = m_idempotentReplies.constFind(key);
    if (earlier != m_idempotentReplies.cend()) {
        if (earlier->first != sent)
            return invalidRequest("IDEMPOTENCY_KEY_REUSED", u"The idempotency key was used for another request."_s);
        return earlier->second;
    }
    const Answer answer = write(body);
    // Only a success is remembered. A refused write can be sent again under the same key, even
    // with a corrected body.
    if (answer.status / 100 == 2)
        m_idempotentReplies.insert(key, {sent, answer});
    return answer;
}

FakeHttpPeer::Answer FakeSquare::catalogList(const Request& request)
{
    const QMap<QString, QString> query = queryItems(request.target);
    const QStringList types = query.value(u"types"_s).split(u',', Qt::SkipEmptyParts);
    int offset = 0;
    if (query.contains(u"cursor"_s)) {
        const std::optional<int> from = offsetOf(query.value(u"cursor"_s));
        if (!from)
            return invalidRequest("INVALID_CURSOR", u"The cursor is not valid."_s);
        // The offset counts places in the filtered list built below, so a cursor marks the same
        // place only while `types` and the stored objects stay as they were.
        offset = *from;
    }
    const std::lock_guard lock(m_state);
    // Pointers avoid copying whole objects just to filter them. They point into m_objects and hold
    // only while the lock does.
    QList<const Json*> listed;
    for (const Json& object : m_objects) {
        const bool deleted = object.value("is_deleted", false);
        if (!deleted && (types.isEmpty() || types.contains(text(object, "type"))))
            listed.append(&object);
    }
    Json reply = Json::object();
    Json page = Json::array();
    for (const Json* object : listed.mid(offset, m_catalogPageSize))
        page.push_back(*object);
    if (!page.empty())
        reply["objects"] = std::move(page);
    // A cursor is sent only when something is left. Five objects with a page size of 2 give
    // cursors for the offsets 2 and 4; the page at 4 has none, as 6 is not below 5, and that tells
    // the client to stop.
    if (offset + m_catalogPageSize < listed.size())
        reply["cursor"] = cursorFor(offset + m_catalogPageSize).toStdString();
    return ok(reply);
}

FakeHttpPeer::Answer FakeSquare::catalogRetrieve(const Request& request)
{
    const QString prefix = u"/v2/catalog/object/"_s;
    // The query is cut off before decoding, so a "?" encoded inside the id stays part of it.
    const QString raw = request.target.mid(prefix.size()).section(u'?', 0, 0);
    const QString id = QUrl::fromPercentEncoding(raw.toUtf8());
    // catalogObject() also finds nested variations, so a variation can be retrieved by its own id.
    const std::optional<Json> found = catalogObject(id);
    if (!found || found->value("is_deleted", false))
        return squareError(404, "INVALID_REQUEST_ERROR", "NOT_FOUND", u"Object `%1` not found."_s.arg(id));
    return ok(Json{{"object", *found}});
}

FakeHttpPeer::Answer FakeSquare::catalogUpsert(const Json& body)
{
    if (!body.contains("object") || !body["object"].is_object())
        return invalidRequest("MISSING_REQUIRED_PARAMETER", u"Field must be set: object"_s);
    // A copy, because ids and versions are rewritten below while idempotent() still needs the body
    // as it was sent.
    Json object = body["object"];
    const QString id = text(object, "id");
    if (id.isEmpty() || text(object, "type").isEmpty())
        return invalidRequest("MISSING_REQUIRED_PARAMETER", u"An object needs an id and a type."_s);
    const std::lock_guard lock(m_state);
    // Stays -1 for a temporary id, which means the object is new and is appended at the end; such
    // an object skips the version checks.
    qsizetype index = -1;
    if (!isTemporaryId(id)) {
        for (qsizetype i = 0; i < m_objects.size() && index < 0; ++i) {
            if (text(m_objects[i], "id") == id)
                index = i;
        }
        // Only an active object is updated, and Square says so with a 400,
        // not the 404 a retrieve gives.
        if (index < 0 || m_objects[index].value("is_deleted", false))
            return notFoundForUpdate(id);
        // An update names the version it read, of the item and of each
        // variation in it, which are versioned objects of their own.
        const auto stale = [](const Json& sent, const Json& stored) {
            return !sent.contains("version") || sent["version"] != stored["version"];
        };
        if (stale(object, m_objects[index]))
            return versionMismatch();
        if (object.contains("item_data") && object["item_data"].contains("variations")) {
            // Every check is finished before settle() changes anything, so a refused upsert leaves
            // the stored objects and both counters untouched.
            for (const Json& variation : object["item_data"]["variations"]) {
                const QString variationId = text(variation, "id");
                // A variation new to the item has no stored version to compare with.
                if (isTemporaryId(variationId))
                    continue;
                const std::optional<Json> stored = catalogObject(variationId);
                if (!stored)
                    return notFoundForUpdate(variationId);
                if (stale(variation, *stored))
                    return versionMismatch();
            }
        }
    }
    Json mappings = Json::array();
    // Turns a sent part into its stored form. A "#" id is swapped for a permanent one and the pair
    // is noted for "id_mappings"; a permanent id is kept. The version is replaced in either case,
    // so the client must take the versions from this reply for its next update.
    const auto settle = [&](Json& part) {
        const QString given = text(part, "id");
        if (isTemporaryId(given)) {
            const QString permanent = newId();
            mappings.push_back(Json{{"client_object_id", given.toStdString()}, {"object_id", permanent.toStdString()}});
            part["id"] = permanent.toStdString();
        }
        part["version"] = m_nextVersion++;
        part["is_deleted"] = false;
        if (!part.contains("present_at_all_locations"))
            part["present_at_all_locations"] = true;
    };
    // The item goes first: its permanent id has to be known before it is written into each
    // variation as "item_id".
    settle(object);
    if (object.contains("item_data") && object["item_data"].contains("variations")) {
        for (Json& variation : object["item_data"]["variations"]) {
            settle(variation);
            variation["item_variation_data"]["item_id"] = object["id"];
        }
    }
    // The stored object is replaced as a whole, so a field or variation left out of the request is
    // gone afterwards. `index` is still right because the lock has been held since the search.
    if (index < 0)
        m_objects.append(object);
    else
        m_objects[index] = object;
    Json reply{{"catalog_object", object}};
    if (!mappings.empty())
        reply["id_mappings"] = std::move(mappings);
    return ok(reply);
}

FakeHttpPeer::Answer FakeSquare::changeInventory(const Json& body)
{
    if (!body.contains("changes") || !body["changes"].is_array())
        return invalidRequest("MISSING_REQUIRED_PARAMETER", u"Field must be set: changes"_s);
    const Json& changes = body["changes"];
    if (changes.size() > 100)
        return invalidRequest("ARRAY_LENGTH_TOO_LONG", u"At most 100 changes may be sent at once."_s);
    // The first loop only checks and the second applies, so one bad change anywhere in the batch
    // means that none of them takes effect.
    for (const Json& change : changes) {
        if (text(change, "type") != u"PHYSICAL_COUNT" || !change.contains("physical_count"))
            return invalidRequest("INVALID_VALUE", u"Only physical counts are expected here."_s);
        const Json& count = change["physical_count"];
        if (text(count, "catalog_object_id").isEmpty() || text(count, "location_id").isEmpty()
            || text(count, "state").isEmpty())
            return invalidRequest("MISSING_REQUIRED_PARAMETER", u"A physical count needs its object, location and state."_s);
        if (!decimalText().match(text(count, "quantity")).hasMatch())
            return invalidRequest("INVALID_VALUE", u"quantity must be a decimal number written as text."_s);
        if (!Iso8601::parse(text(count, "occurred_at")))
            return invalidRequest("INVALID_TIME", u"occurred_at must be an RFC 3339 time."_s);
    }
    Json applied = Json::array();
    for (const Json& change : changes) {
        const Json& count = change["physical_count"];
        const QString variation = text(count, "catalog_object_id");
        const QString location = text(count, "location_id");
        setCount(variation, location, text(count, "quantity"), text(count, "state"));
        // Each change is counted, even when two in one batch name the same variation and location.
        // If they share a state too, the later quantity stands.
        ++m_countWrites[{variation, location}];
        applied.push_back(Json{{"catalog_object_id", variation.toStdString()},
                               {"catalog_object_type", "ITEM_VARIATION"},
                               {"state", count["state"]},
                               {"location_id", location.toStdString()},
                               {"quantity", count["quantity"]},
                               {"calculated_at", count["occurred_at"]}});
    }
    return ok(Json{{"counts", std::move(applied)}});
}

FakeHttpPeer::Answer FakeSquare::retrieveCounts(const Json& body)
{
    // A missing key, or one that holds no list, gives an empty set, which below means no
    // restriction. An entry that is no string goes in as an empty text, so a list of wrong types
    // still narrows the result instead of lifting the filter.
    const auto filter = [&body](const char* key) {
        QSet<QString> values;
        if (body.contains(key) && body[key].is_array()) {
            for (const Json& value : body[key])
                values.insert(value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString());
        }
        return values;
    };
    // The limit applies to the list as sent, before the set drops duplicates: 1000 entries pass,
    // and 1001 are refused even if some repeat.
    if (body.contains("catalog_object_ids") && body["catalog_object_ids"].is_array()
        && qsizetype(body["catalog_object_ids"].size()) > kMaxCountedIds)
        return invalidRequest("ARRAY_LENGTH_TOO_LONG",
                              u"At most %1 catalog object ids may be asked for at once."_s.arg(kMaxCountedIds),
                              "catalog_object_ids");
    const QSet<QString> ids = filter("catalog_object_ids");
    const QSet<QString> locations = filter("location_ids");
    const QSet<QString> states = filter("states");
    int offset = 0;
    if (body.contains("cursor")) {
        // A cursor that is no string reads as empty here and is refused like any other malformed
        // one.
        const std::optional<int> from = offsetOf(text(body, "cursor"));
        if (!from)
            return invalidRequest("INVALID_CURSOR", u"The cursor is not valid."_s);
        offset = *from;
    }
    const std::lock_guard lock(m_state);
    QList<const CountEntry*> matching;
    for (const CountEntry& entry : m_counts) {
        // An entry must pass all three filters, and within one filter matching any of its values
        // is enough.
        if ((ids.isEmpty() || ids.contains(entry.variationId)) && (locations.isEmpty() || locations.contains(entry.locationId))
            && (states.isEmpty() || states.contains(entry.state)))
            matching.append(&entry);
    }
    Json reply = Json::object();
    Json page = Json::array();
    for (const CountEntry* entry : matching.mid(offset, m_countsPageSize))
        page.push_back(Json{{"catalog_object_id", entry->variationId.toStdString()},
                            {"catalog_object_type", "ITEM_VARIATION"},
                            {"state", entry->state.toStdString()},
                            {"location_id", entry->locationId.toStdString()},
                            {"quantity", entry->quantity.toStdString()},
                            {"calculated_at", "2026-03-01T09:00:00.000Z"}});
    if (!page.empty())
        reply["counts"] = std::move(page);
    // Pages as catalogList() does: the cursor appears only while entries remain after this page.
    if (offset + m_countsPageSize < matching.size())
        reply["cursor"] = cursorFor(offset + m_countsPageSize).toStdString();
    return ok(reply);
}
