/*
 * Plays the sync backend in memory behind one handler route of a fake HTTP peer. A request first
 * passes the scripted failures and faults, then the lookup of replies already given, then the size
 * limit; only after these are its changes applied one by one to the record map and a reply built.
 * The setters prepare what later requests will meet, and one-shot settings are cleared as a
 * request uses them. Tests and the handler share all this state under m_mutex, which is not
 * recursive: the private helpers expect it to be held and do not lock it themselves.
 */
#include "FakeSyncServer.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kFakeSyncPath = QStringLiteral("/api/v1/sync");

// Reply 0 carries this time and every later one counts seconds from it. Keeping it in UTC makes
// the ISO text end in "Z" and the times the same on each machine that runs the tests.
const QDateTime kFakeFirstServerTime(QDate(2025, 3, 1), QTime(14, 5, 9), Qt::UTC);

// What the backend takes in one request.
constexpr qsizetype kFakeMaxChanges = 100;
// One change with a blob is enough to bring the whole request under this lower limit.
constexpr qsizetype kFakeMaxChangesWithBlob = 20;

// The data keys whose values are blobs.
const QSet<QString> kFakeBlobKeys{u"image_data"_s,           u"logo_data"_s,
                                  u"signature_data"_s,       u"elements_data"_s,
                                  u"checklist_items_data"_s, u"custom_fields_data"_s,
                                  u"default_tag_ids_data"_s, u"checklist_status_data"_s,
                                  u"custom_field_values_data"_s, u"tag_ids_data"_s};

// The keys of each record type's data map as the backend knows them; it
// takes a change with other keys but remarks on each of them.
const QHash<QString, QSet<QString>>& knownKeys()
{
    // Built at the first call and shared from then on. A key that a client starts to send must be
    // added under its type here, or each accepted change carrying it comes back with a remark in
    // "field_errors".
    static const QHash<QString, QSet<QString>> keys{
        {u"categories"_s, {u"name"_s}},
        {u"subcategories"_s, {u"name"_s, u"category_id"_s}},
        {u"item_types"_s, {u"name"_s, u"category_id"_s, u"subcategory_id"_s}},
        {u"progress_tags"_s, {u"name"_s, u"color_hex"_s}},
        {u"production_fields"_s, {u"name"_s, u"field_type"_s, u"sort_order"_s}},
        {u"label_templates"_s, {u"name"_s, u"width_inches"_s, u"height_inches"_s, u"is_built_in"_s, u"is_favorite"_s}},
        {u"label_images"_s, {u"name"_s, u"image_data"_s}},
        {u"printer_assignments"_s, {u"printer_name"_s, u"template_id"_s}},
        {u"inventory_items"_s,
         {u"name"_s, u"sku"_s, u"quantity"_s, u"unit_cost"_s, u"reorder_point"_s, u"reorder_quantity"_s,
          u"unit_of_measure"_s, u"units_per_package"_s, u"is_serialized"_s, u"is_wholesale"_s, u"internal_sku"_s,
          u"item_description"_s, u"location"_s, u"barcode"_s, u"type"_s, u"sale_price"_s, u"category_id"_s,
          u"subcategory_id"_s, u"wholesale_linked_item_id"_s, u"image_data"_s, u"is_component"_s,
          u"component_data"_s, u"last_square_synced_qty"_s, u"last_shopify_synced_qty"_s}},
        {u"boms"_s, {u"name"_s, u"output_quantity"_s, u"bom_description"_s, u"output_item_id"_s}},
        {u"bom_items"_s, {u"quantity"_s, u"bom_id"_s, u"item_id"_s}},
        {u"inventory_transactions"_s,
         {u"transaction_type"_s, u"quantity"_s, u"unit_cost"_s, u"total_cost"_s, u"transaction_date"_s,
          u"reference"_s, u"notes"_s, u"item_id"_s, u"work_order_id"_s}},
        {u"customers"_s, {u"first_name"_s, u"last_name"_s, u"email"_s, u"phone"_s, u"company"_s, u"address"_s, u"notes"_s}},
        {u"work_orders"_s,
         {u"title"_s, u"status"_s, u"quantity"_s, u"work_order_description"_s, u"notes"_s, u"header_text"_s,
          u"customer_name"_s, u"customer_email"_s, u"customer_phone"_s, u"customer_company"_s,
          u"customer_address"_s, u"due_date"_s, u"date_requested"_s, u"email_sent_at"_s, u"signature_data"_s,
          u"checklist_status_data"_s, u"custom_field_values_data"_s, u"tag_ids_data"_s, u"customer_id"_s,
          u"template_id"_s}},
        {u"serialized_units"_s,
         {u"serial_number"_s, u"status_raw"_s, u"notes"_s, u"revision"_s, u"item_color"_s, u"manufactured_date"_s,
          u"inventory_item_id"_s, u"dealer_name"_s, u"customer_name"_s, u"customer_id"_s}},
        {u"work_order_templates"_s,
         {u"name"_s, u"template_description"_s, u"default_title"_s, u"default_description"_s, u"default_notes"_s,
          u"header_text"_s, u"checklist_items_data"_s, u"custom_fields_data"_s, u"default_tag_ids_data"_s}},
        {u"business_settings"_s,
         {u"business_name"_s, u"dba_name"_s, u"use_dba"_s, u"address"_s, u"phone"_s, u"email"_s, u"website"_s,
          u"sender_email"_s, u"logo_data"_s}},
        {u"label_designs"_s,
         {u"name"_s, u"is_production_label"_s, u"is_dual_label"_s, u"is_favorite"_s, u"template_id"_s,
          u"elements_data"_s, u"category_tag"_s}},
        {u"production_orders"_s,
         {u"order_number"_s, u"order_type_raw"_s, u"status_raw"_s, u"is_tbd"_s, u"date_submitted"_s,
          u"customer_name"_s, u"notes"_s, u"date_ordered"_s, u"date_due"_s, u"customer_id"_s}},
        {u"production_order_items"_s, {u"quantity"_s, u"production_order_id"_s, u"inventory_item_id"_s}},
        {u"production_field_values"_s, {u"value"_s, u"serialized_unit_id"_s, u"field_id"_s}},
    };
    return keys;
}

// "<key>: unknown field" for each key of the change's data its type's map lacks.
QStringList remarksOn(const QJsonObject& change)
{
    // A type the map does not list gives an empty set, so every key of its data is remarked on.
    const QSet<QString> known = knownKeys().value(change.value(u"entity"_s).toString());
    QStringList remarks;
    const QJsonObject data = change.value(u"data"_s).toObject();
    for (auto field = data.constBegin(); field != data.constEnd(); ++field) {
        if (!known.contains(field.key()))
            remarks.append(u"%1: unknown field"_s.arg(field.key()));
    }
    return remarks;
}

// Goes by the key alone: a blob key with an empty value counts as a blob too.
bool carriesBlob(const QJsonObject& change)
{
    const QStringList keys = change.value(u"data"_s).toObject().keys();
    return std::any_of(keys.cbegin(), keys.cend(), [](const QString& key) { return kFakeBlobKeys.contains(key); });
}

}

FakeSyncServer::FakeSyncServer(FakeHttpPeer& peer)
{
    // The route keeps a pointer to this object, so the object must live as long as the peer may
    // still pass it requests.
    peer.forgetAnswer(QStringLiteral("POST"), kFakeSyncPath);
    peer.route(QStringLiteral("POST"), kFakeSyncPath, [this](const FakeHttpPeer::Request& request) {
        return handle(request);
    });
}

void FakeSyncServer::failNext(FakeHttpPeer::Answer answer)
{
    const std::lock_guard lock(m_mutex);
    m_failures.push_back(std::move(answer));
}

// Only the script's address is kept, so the script must outlive the requests handled here. `hold`
// is used for the one fault that delays a reply.
void FakeSyncServer::useFaults(SyncFaultScript& script, std::chrono::milliseconds hold)
{
    const std::lock_guard lock(m_mutex);
    m_faults = &script;
    m_hold = hold;
}

// The function is called with m_mutex held, so it must not call this object's locking methods: it
// would wait for itself. It is asked before the function of refuseWhen(), which is not called for
// a change that gets a status here.
void FakeSyncServer::setStatusFor(std::function<std::optional<QString>(const QJsonObject&)> status)
{
    const std::lock_guard lock(m_mutex);
    m_statusFor = std::move(status);
}

void FakeSyncServer::refuseWhen(std::function<std::optional<Refusal>(const QJsonObject&)> refusal)
{
    const std::lock_guard lock(m_mutex);
    m_refusal = std::move(refusal);
}

void FakeSyncServer::carryServerCopy(bool carried)
{
    const std::lock_guard lock(m_mutex);
    m_carriesServerCopy = carried;
}

// Goes into a list apart from m_records, so record() and records() do not show it. Entries are not
// removed once handed out: a pull gets one again as long as its "last_synced_at" is before
// `modifiedAt`.
void FakeSyncServer::addServerChange(const QString& entity, const QString& action, const QString& serverId,
                                     const QJsonObject& data, const QDateTime& modifiedAt)
{
    const std::lock_guard lock(m_mutex);
    m_serverChanges.append(QJsonObject{{u"entity"_s, entity},
                                       {u"action"_s, action},
                                       {u"server_id"_s, serverId},
                                       {u"data"_s, data},
                                       {u"modified_at"_s, modifiedAt.toString(Qt::ISODate)},
                                       {u"version"_s, 1}});
}

void FakeSyncServer::holdRecord(const QString& entity, const QString& serverId, const QJsonObject& data,
                                const QString& device)
{
    const std::lock_guard lock(m_mutex);
    // With the first reply at 14:05:09 this record is dated 14:04:09, so a machine that has synced
    // once already counts as having seen it. A record under the same id is replaced.
    m_records[entity][serverId] = Record{data, 1, false, kFakeFirstServerTime.addSecs(-60).toString(Qt::ISODate), device};
}

void FakeSyncServer::holdNextReply()
{
    const std::lock_guard lock(m_mutex);
    m_holdNext = true;
}

void FakeSyncServer::loseNextReply(FakeHttpPeer::Answer lost)
{
    const std::lock_guard lock(m_mutex);
    m_loseNext = std::move(lost);
}

void FakeSyncServer::streamFullPullsFrom(std::function<ChangePieces()> start)
{
    const std::lock_guard lock(m_mutex);
    m_fullPullPieces = std::move(start);
}

// The count goes down only for replies that reach cutIfDue() and were asked for with the server's
// changes; a new call replaces what is left of the old count.
void FakeSyncServer::cutRepliesWithChanges(int replies, qint64 bytes)
{
    const std::lock_guard lock(m_mutex);
    m_repliesToCut = replies;
    m_cutAfter = bytes;
}

void FakeSyncServer::listFirstResultTwiceNext()
{
    const std::lock_guard lock(m_mutex);
    m_resultTwiceNext = true;
}

void FakeSyncServer::shareBetweenDevices()
{
    const std::lock_guard lock(m_mutex);
    m_shared = true;
}

void FakeSyncServer::applyFromDevice(const QString& device, const QJsonObject& change)
{
    const std::lock_guard lock(m_mutex);
    // Takes a server time of its own, so the change lies strictly between two replies: after a
    // reply at 14:05:09 it is dated 14:05:10 and the next reply says 14:05:11. A machine that last
    // synced at 14:05:09 therefore gets it. The result is dropped and the change is not added to
    // m_received, but scripted statuses and refusals apply to it as well.
    apply(change, serverTime(m_replies++), device);
}

void FakeSyncServer::onArrival(std::function<void(const QJsonObject&)> hook)
{
    const std::lock_guard lock(m_mutex);
    m_onArrival = std::move(hook);
}

void FakeSyncServer::afterApplying(std::function<void(const QJsonObject&)> hook)
{
    const std::lock_guard lock(m_mutex);
    m_afterApplying = std::move(hook);
}

std::optional<FakeSyncServer::Record> FakeSyncServer::record(const QString& entity, const QString& serverId) const
{
    const std::lock_guard lock(m_mutex);
    // An unknown type gives an empty hash and so ends in nullopt like an unknown id. A deleted
    // record is still returned, with `deleted` set, which is how a test can tell it from one that
    // never existed.
    const auto found = m_records.value(entity).constFind(serverId);
    if (found == m_records.value(entity).cend())
        return std::nullopt;
    return *found;
}

QHash<QString, FakeSyncServer::Record> FakeSyncServer::records(const QString& entity) const
{
    const std::lock_guard lock(m_mutex);
    QHash<QString, Record> live;
    const QHash<QString, Record> all = m_records.value(entity);
    for (auto record = all.cbegin(); record != all.cend(); ++record) {
        if (!record->deleted)
            live.insert(record.key(), *record);
    }
    return live;
}

QList<QJsonObject> FakeSyncServer::changesReceived() const
{
    const std::lock_guard lock(m_mutex);
    return m_received;
}

QString FakeSyncServer::serverTime(int reply)
{
    // For example, reply 3 gives "2025-03-01T14:05:12Z".
    return kFakeFirstServerTime.addSecs(reply).toString(Qt::ISODate);
}

FakeHttpPeer::Answer FakeSyncServer::handle(const FakeHttpPeer::Request& request)
{
    // A body that is not a JSON object becomes an empty object: it has no "request_id" and no
    // changes, and counts as a full pull.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // The hook is copied under the lock but run without it, so it may call this object's methods,
    // for instance to let another device push a change just before this request is handled.
    std::function<void(const QJsonObject&)> arrival;
    {
        const std::lock_guard lock(m_mutex);
        arrival = m_onArrival;
    }
    if (arrival)
        arrival(body);
    const std::lock_guard lock(m_mutex);
    const QString requestId = body.value(u"request_id"_s).toString();
    // Comes before the failures, so that the body of a request that is turned down is remembered
    // too and its retry is compared with it.
    checkSameBody(requestId, request.body);
    // A queued failure goes out before the fault script is asked, so such a request does not take
    // a fault from it.
    if (!m_failures.empty()) {
        FakeHttpPeer::Answer failure = std::move(m_failures.front());
        m_failures.pop_front();
        return failure;
    }
    using Fault = SyncFaultScript::Fault;
    const Fault fault = m_faults ? m_faults->takeForServer() : Fault::None;
    // This and the server error return before anything is applied or kept for the "request_id", so
    // a retry is handled as a first request.
    if (fault == Fault::RateLimited) {
        FakeHttpPeer::Answer busy{429, R"({"error":"rate_limited"})"};
        busy.headers = {{"Retry-After", "1"}};
        return busy;
    }
    if (fault == Fault::ServerError)
        return {500, R"({"error":"internal"})"};
    // The delay holds back only the reply. The changes are applied at once, so a client that gives
    // up and retries with the same "request_id" meets the stored reply.
    const std::chrono::milliseconds delay = fault == Fault::HoldPastTimeout ? m_hold : std::chrono::milliseconds(0);
    // Stands before the size check and the server time: a repeat neither applies changes nor moves
    // the clock, and it leaves the one-shot settings for lost, held and doubled replies to a later
    // request.
    if (!requestId.isEmpty() && m_repliesByRequestId.contains(requestId)) {
        FakeHttpPeer::Answer replayed{200, m_repliesByRequestId.value(requestId)};
        replayed.delay = delay;
        cutIfDue(replayed, body);
        return replayed;
    }
    const QJsonArray changes = body.value(u"changes"_s).toArray();
    // Checked before the first change is applied, so an oversized request is refused whole and
    // uses up no server time.
    if (!withinChunkLimits(changes))
        return {413, R"({"error":"Too many changes in one request"})"};
    // One time serves the whole request: it becomes the `modifiedAt` of each record changed and
    // the reply's "server_time". A machine that sends it back as "last_synced_at" gets only what
    // changed later.
    const QString time = serverTime(m_replies++);
    const QString device = body.value(u"device_info"_s).toObject().value(u"device_id"_s).toString();
    QJsonArray results;
    for (const QJsonValue& change : changes) {
        m_received.append(change.toObject());
        results.append(apply(change.toObject(), time, device));
    }
    // When the drawn fault already asks for the double, the flag is not read and stays set for a
    // later request. When it is read it is cleared, even if there are no results to double.
    if ((fault == Fault::ResultTwice || std::exchange(m_resultTwiceNext, false)) && !results.isEmpty())
        results.append(results.first());
    // Runs with m_mutex held, unlike the arrival hook, so this hook must not call the object's
    // locking methods.
    if (m_afterApplying)
        m_afterApplying(body);
    const bool skip = body.value(u"skip_server_changes"_s).toBool(false);
    // Looks for the key itself: a "last_synced_at" that is present but unreadable takes the
    // ordinary path below, which lists the records held.
    if (!skip && m_fullPullPieces && !body.contains(u"last_synced_at"_s))
        return streamedFullPull(time, QJsonDocument(results).toJson(QJsonDocument::Compact));
    QJsonObject reply{{u"server_time"_s, time}, {u"results"_s, results}};
    // Collected after the changes were applied, so a full pull already includes the records this
    // very request created. A request that skips the server's changes still gets the key, with an
    // empty array.
    reply.insert(u"server_changes"_s, skip ? QJsonArray() : serverChangesAfter(body.value(u"last_synced_at"_s), device));
    const QByteArray bytes = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    // Must come before the two exits below: both hide a reply whose changes were applied, and the
    // retry has to find that reply here instead of applying them a second time.
    if (!requestId.isEmpty())
        m_repliesByRequestId.insert(requestId, bytes);
    if (m_loseNext)
        return *std::exchange(m_loseNext, std::nullopt);
    if (fault == Fault::ReplayedReply)
        return {500, R"({"error":"internal"})"};
    FakeHttpPeer::Answer answer{200, bytes};
    answer.held = std::exchange(m_holdNext, false);
    cutIfDue(answer, body);
    answer.delay = delay;
    return answer;
}

void FakeSyncServer::cutIfDue(FakeHttpPeer::Answer& answer, const QJsonObject& request)
{
    // Requests that skip the server's changes pass without lowering the count, so pushes in
    // between do not use up the cuts meant for pulls.
    if (request.value(u"skip_server_changes"_s).toBool(false) || m_repliesToCut == 0)
        return;
    --m_repliesToCut;
    answer.cutAfter = m_cutAfter;
}

FakeHttpPeer::Answer FakeSyncServer::streamedFullPull(const QString& time, const QByteArray& results) const
{
    FakeHttpPeer::Answer answer;
    enum class Part { Head, Changes, Done };
    // The reply is written by hand around the pieces, so the whole list is never in memory here.
    // Pieces "{..}" and ",{..}" followed by an empty one give "[{..},{..}]"; the maker supplies
    // the commas. The lambda owns its maker and its state and touches no member, so it can run
    // after the lock is released.
    answer.nextPiece = [next = m_fullPullPieces(), part = Part::Head,
                        // A QByteArray of its own: a builder expression would keep
                        // references to the temporaries it was made of.
                        head = QByteArray(R"({"server_time":")" + time.toUtf8() + R"(","results":)" + results
                                          + R"(,"server_changes":[)")]() mutable -> QByteArray {
        switch (part) {
        case Part::Head:
            part = Part::Changes;
            return head;
        case Part::Changes:
            // The first empty piece closes the JSON in the same call, since an empty return would
            // end the body early. The maker is not asked again after that.
            if (QByteArray changes = next(); !changes.isEmpty())
                return changes;
            part = Part::Done;
            return "]}";
        case Part::Done:
            break;
        }
        return {};
    };
    return answer;
}

// Compares raw bytes, so the same JSON with its keys in another order counts as another body. The
// first body stays the reference, and a mismatch fails the test without stopping the handling.
void FakeSyncServer::checkSameBody(const QString& requestId, const QByteArray& body)
{
    if (requestId.isEmpty())
        return;
    const auto known = m_bodiesByRequestId.constFind(requestId);
    if (known == m_bodiesByRequestId.cend())
        m_bodiesByRequestId.insert(requestId, body);
    else
        EXPECT_EQ(*known, body) << "request_id " << qPrintable(requestId) << " came again with another body";
}

bool FakeSyncServer::withinChunkLimits(const QJsonArray& changes)
{
    // 100 changes without a blob pass and 101 do not; 20 with a blob pass, while 21 are refused as
    // soon as one of them carries a blob.
    if (changes.size() > kFakeMaxChanges)
        return false;
    return changes.size() <= kFakeMaxChangesWithBlob
        || std::none_of(changes.begin(), changes.end(),
                        [](const QJsonValue& change) { return carriesBlob(change.toObject()); });
}

// Handles one change and returns its entry for "results". The order decides: a scripted status
// first, then a refusal, then the server's own handling, and the first two leave m_records as it
// was.
QJsonObject FakeSyncServer::apply(const QJsonObject& change, const QString& time, const QString& device)
{
    const QString entity = change.value(u"entity"_s).toString();
    const QString action = change.value(u"action"_s).toString();
    QString serverId = change.value(u"server_id"_s).toString();
    QJsonObject result{{u"entity"_s, entity}, {u"local_id"_s, change.value(u"local_id"_s)}};
    if (const std::optional<QString> scripted = m_statusFor ? m_statusFor(change) : std::nullopt) {
        // A new record still gets an id from the common counter, although no record is stored
        // under it.
        result.insert(u"server_id"_s, serverId.isEmpty() ? u"srv-%1"_s.arg(m_nextServerId++) : serverId);
        result.insert(u"status"_s, *scripted);
        return result;
    }
    if (const std::optional<Refusal> refused = m_refusal ? m_refusal(change) : std::nullopt) {
        result.insert(u"server_id"_s, serverId);
        result.insert(u"status"_s, refused->status);
        if (!refused->fieldErrors.isEmpty())
            result.insert(u"field_errors"_s, QJsonArray::fromStringList(refused->fieldErrors));
        return result;
    }
    QString status = u"updated"_s;
    // A "create" gets a new id even when it names one, and a change of another kind without an id
    // is treated as new. The counter serves all types, so "srv-1" may be a category and "srv-2" an
    // item.
    if (action == u"create" || serverId.isEmpty()) {
        serverId = u"srv-%1"_s.arg(m_nextServerId++);
        status = u"created"_s;
    }
    // An unknown id gets an empty record at version 0 here, which the increment below brings to 1.
    // That is why an update for an id the server never saw is taken and answered "updated".
    Record& record = m_records[entity][serverId];
    const QJsonValue version = change.value(u"version"_s);
    // With the record at version 3, a change that carries 2 is a conflict and is answered with 3;
    // one that carries 3 is applied and makes it 4. A change without a numeric "version" is not
    // checked.
    if (m_shared && status == u"updated" && version.isDouble() && version.toInteger() < record.version) {
        result.insert(u"server_id"_s, serverId);
        result.insert(u"status"_s, u"conflict_server_wins"_s);
        result.insert(u"version"_s, record.version);
        // A deletion's conflict says only that the server keeps the record,
        // as the backend's reply defines it: the copy comes with the pull.
        if (m_carriesServerCopy && action != u"delete") {
            result.insert(u"server_data"_s, record.data);
            result.insert(u"server_modified_at"_s, record.modifiedAt);
        }
        return result;
    }
    record.device = device;
    if (action == u"delete") {
        // Only the flag is set: data, version and time stay in the map, so that other devices can
        // still be told of the deletion.
        record.deleted = true;
    } else {
        const QJsonObject data = change.value(u"data"_s).toObject();
        // Merges key by key: a field the change does not mention keeps its value.
        for (auto field = data.constBegin(); field != data.constEnd(); ++field) {
            // A record's empty link is left out of its data: "" clears one.
            if (field.key().endsWith(u"_id") && field.value() == QJsonValue(QString()))
                record.data.remove(field.key());
            else
                record.data.insert(field.key(), field.value());
        }
    }
    ++record.version;
    record.modifiedAt = time;
    result.insert(u"server_id"_s, serverId);
    result.insert(u"status"_s, status);
    result.insert(u"version"_s, record.version);
    // The remarks do not affect the outcome: the fields are stored by now and the status stays as
    // it was. A deletion gets none.
    if (const QStringList remarks = remarksOn(change); !remarks.isEmpty() && action != u"delete")
        result.insert(u"field_errors"_s, QJsonArray::fromStringList(remarks));
    return result;
}

QJsonArray FakeSyncServer::serverChangesAfter(const QJsonValue& lastSyncedAt, const QString& device) const
{
    // A missing or unreadable time gives an invalid date, which stands for a full pull in the rest
    // of this method.
    const QDateTime since = QDateTime::fromString(lastSyncedAt.toString(), Qt::ISODate);
    QJsonArray changes;
    // A full pull: everything the server holds, as the other machines see it.
    if (!since.isValid()) {
        // QHash has no fixed order, so a record may come before the one it links to and the order
        // may differ between runs.
        for (auto entity = m_records.cbegin(); entity != m_records.cend(); ++entity) {
            for (auto held = entity->cbegin(); held != entity->cend(); ++held) {
                if (held->deleted)
                    continue;
                changes.append(QJsonObject{{u"entity"_s, entity.key()},
                                           {u"action"_s, u"create"_s},
                                           {u"server_id"_s, held.key()},
                                           {u"data"_s, held->data},
                                           {u"modified_at"_s, held->modifiedAt},
                                           {u"version"_s, held->version}});
            }
        }
    }
    // A full pull has already listed the records above, so this is left to pulls that name a time.
    if (m_shared && since.isValid())
        appendOtherDevicesChanges(changes, since, device);
    for (const QJsonObject& change : m_serverChanges) {
        const QDateTime modified = QDateTime::fromString(change.value(u"modified_at"_s).toString(), Qt::ISODate);
        // Strictly later: a change dated exactly at "last_synced_at" counts as seen.
        if (!since.isValid() || modified > since)
            changes.append(change);
    }
    return changes;
}

void FakeSyncServer::appendOtherDevicesChanges(QJsonArray& changes, const QDateTime& since,
                                               const QString& device) const
{
    for (auto entity = m_records.cbegin(); entity != m_records.cend(); ++entity) {
        for (auto held = entity->cbegin(); held != entity->cend(); ++held) {
            // `device` names only the last machine to change the record, and that machine is not
            // sent its own change back.
            if (held->device == device || QDateTime::fromString(held->modifiedAt, Qt::ISODate) <= since)
                continue;
            // The action follows from the record's present state, not from what the asking machine
            // has seen. A record created at 14:05:10 and updated at 14:05:12 comes as "update" at
            // version 2 even to a machine that last synced at 14:05:09 and never got the "create".
            const QString action = held->deleted ? u"delete"_s : held->version == 1 ? u"create"_s : u"update"_s;
            changes.append(QJsonObject{{u"entity"_s, entity.key()},
                                       {u"action"_s, action},
                                       {u"server_id"_s, held.key()},
                                       {u"data"_s, held->data},
                                       {u"modified_at"_s, held->modifiedAt},
                                       {u"version"_s, held->version}});
        }
    }
}
