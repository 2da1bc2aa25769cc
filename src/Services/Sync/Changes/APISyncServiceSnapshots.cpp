/*
 * Keeps, for each record, a text map of the field values the server is known to hold, and cuts an
 * update down to what differs from it. The map is stored as JSON in the record's sync snapshot,
 * with blobs held as short hashes under keys of their own. CloudChangeBuilder::fillFullMap
 * supplies the present values, both for a snapshot built from scratch and for the comparison. The
 * overlay methods load the stored map, merge in fields now held by the server and write it back;
 * cutToDelta only reads it.
 */
#include "Services/Sync/APISyncService.h"

#include "Models/QBCustomer.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Models/QBWorkOrder.h"
#include "Platform/JsonField.h"
#include "Services/Sync/Changes/CloudChangeBuilder.h"
#include "Services/Sync/SyncEntities.h"

#include <QCryptographicHash>

namespace {

using TextMap = APISyncService::TextMap;

// A type with no snapshotBlobs function gets an empty list here, the same as one whose function
// returns none. Callers that must tell the two apart test the function itself.
SnapshotBlobs blobsOf(const SyncEntities::Entry& type)
{
    return type.snapshotBlobs ? type.snapshotBlobs() : SnapshotBlobs();
}

const SnapshotBlob* blobNamed(SnapshotBlobs blobs, const QString& key)
{
    for (const SnapshotBlob& blob : blobs) {
        if (key == blob.key)
            return &blob;
    }
    return nullptr;
}

// A blob's bytes as a data map holds them: the stored bytes in a change of
// this machine, the Base64 text in one of the server's.
QByteArray blobBytes(const CloudSyncChange::Value& value)
{
    if (const QByteArray* bytes = std::get_if<QByteArray>(&value))
        return *bytes;
    // Anything but bytes must be text here, as std::get throws otherwise. Empty text decodes to
    // zero bytes.
    return QByteArray::fromBase64(std::get<QString>(value).toLatin1());
}

// The field as the snapshot keeps it: a blob by the hash of its bytes under
// its hash key, anything else as its text.
void holdInSnapshot(TextMap& snapshot, SnapshotBlobs blobs, const QString& key, const CloudSyncChange::Value& value)
{
    // For an inventory item, "image_data" is never a key of the snapshot: its hash goes in under
    // "_image_hash".
    if (const SnapshotBlob* blob = blobNamed(blobs, key))
        snapshot.insert(QString(blob->hashKey), APISyncService::stableHash(blobBytes(value)));
    else
        snapshot.insert(key, CloudSyncChange::wireText(value));
}

bool sameText(const QString& held, const QString& now)
{
    // An "é" stored as one code point equals an "e" followed by a combining accent, so text that
    // differs only in its composition is not sent as a change. Case and spaces still count.
    return held == now
        || held.normalized(QString::NormalizationForm_C) == now.normalized(QString::NormalizationForm_C);
}

}

// The first 8 bytes of the SHA-256, as 16 lower-case hex digits. Zero bytes have a hash too, which
// keeps an empty blob apart from an absent one. The result is stored in snapshots: with another
// length or algorithm no held hash would match, and each blob would go out again.
QString APISyncService::stableHash(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).first(8).toHex());
}

std::optional<QString> APISyncService::snapshotToJson(const TextMap& snapshot)
{
    const std::optional<QByteArray> json = JsonField::writeStringMap(snapshot);
    return json ? std::optional<QString>(QString::fromUtf8(*json)) : std::nullopt;
}

// All or nothing: absent text, text that is no JSON object, or one member without a text form
// gives nullopt. cutToDelta then sends the full map instead of trusting half a snapshot.
std::optional<APISyncService::TextMap> APISyncService::loadSnapshot(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QByteArray bytes = text->toUtf8();
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value, tested
    // below.
    const JsonField::Json document = JsonField::Json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    TextMap snapshot;
    for (const auto& [key, value] : document.items()) {
        const std::optional<QString> member = JsonField::toText(value);
        if (!member)
            return std::nullopt;
        snapshot.insert(QString::fromStdString(key), *member);
    }
    return snapshot;
}

// Fields {name "Bolt", quantity "5"} against a snapshot {name "Bolt", quantity "4"} give {quantity
// "5"}. Keys that only the snapshot has are not reported; cutToDelta finds those itself. No
// snapshot gives nullopt, which is not the same as an empty map, where nothing changed.
std::optional<APISyncService::TextMap> APISyncService::computeDelta(const TextMap& allFields,
                                                                   const std::optional<TextMap>& snapshot)
{
    if (!snapshot)
        return std::nullopt;
    TextMap delta;
    for (auto field = allFields.cbegin(); field != allFields.cend(); ++field) {
        const auto held = snapshot->constFind(field.key());
        if (held == snapshot->cend() || !sameText(*held, field.value()))
            delta.insert(field.key(), field.value());
    }
    return delta;
}

APISyncService::TextMap APISyncService::buildInventoryItemSnapshot(const QBInventoryItem& item)
{
    return snapshotOf(item);
}

APISyncService::TextMap APISyncService::buildCustomerSnapshot(const QBCustomer& customer)
{
    return snapshotOf(customer);
}

APISyncService::TextMap APISyncService::buildWorkOrderSnapshot(const QBWorkOrder& workOrder)
{
    return snapshotOf(workOrder);
}

APISyncService::TextMap APISyncService::buildSerializedUnitSnapshot(const QBSerializedUnit& unit)
{
    return snapshotOf(unit);
}

// The record's entity must be one that SyncEntities knows. A link still waiting for a server id is
// missing from the full map and so from the snapshot; once it has its id, cutToDelta sees a new
// field and sends it.
APISyncService::TextMap APISyncService::snapshotOf(const SyncableModel& record)
{
    const SyncEntities::Entry* type = SyncEntities::find(record.entity());
    CloudSyncChange full;
    CloudChangeBuilder::fillFullMap(full, record, type->changeMap());
    TextMap snapshot;
    for (auto field = full.data.cbegin(); field != full.data.cend(); ++field)
        holdInSnapshot(snapshot, blobsOf(*type), field.key(), field.value());
    return snapshot;
}

void APISyncService::overlaySnapshot(SyncableModel& record, const QMap<QString, CloudSyncChange::Value>& fields)
{
    const SyncEntities::Entry* type = SyncEntities::find(record.entity());
    if (!type || !type->snapshotBlobs)
        return;
    // With no readable snapshot the overlay starts from an empty map, so other fields the record
    // holds count as changed at the next cut.
    record.setSyncSnapshot(
        snapshotToJson(overlaid(loadSnapshot(record.syncSnapshot()).value_or(TextMap()), record.entity(), fields)));
}

APISyncService::TextMap APISyncService::overlaid(TextMap snapshot, const EntityDescriptor& entity,
                                                 const QMap<QString, CloudSyncChange::Value>& fields)
{
    const SyncEntities::Entry* type = SyncEntities::find(entity);
    if (!type || !type->snapshotBlobs)
        return snapshot;
    // Walks the type's table, not the given fields, so a key the table does not name never enters
    // the snapshot.
    for (const ChangeMapKey& key : type->changeMap()) {
        const QString name(key.key);
        const auto given = fields.constFind(name);
        if (given == fields.cend())
            continue;
        // "" is a clear of an optional field or blob: the server holds none.
        // A blob of zero bytes is set, and so is a price kept as "".
        const QString* text = std::get_if<QString>(&*given);
        if (text && text->isEmpty() && key.presence == ChangeMapKey::Presence::WhenSet) {
            const SnapshotBlob* blob = blobNamed(blobsOf(*type), name);
            // A blob's entry sits under its hash key: "image_data" given as "" removes
            // "_image_hash".
            snapshot.remove(blob ? QString(blob->hashKey) : name);
        } else {
            holdInSnapshot(snapshot, blobsOf(*type), name, *given);
        }
    }
    return snapshot;
}

void APISyncService::overlaySnapshot(SyncableModel& record, const QMap<QString, QString>& serverFields)
{
    overlaySnapshot(record, asValues(serverFields));
}

QMap<QString, CloudSyncChange::Value> APISyncService::asValues(const TextMap& texts)
{
    QMap<QString, CloudSyncChange::Value> values;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        values.insert(text.key(), text.value());
    return values;
}

// The values are read from the record at the time of the call, so the fields must already be
// written to it.
void APISyncService::overlayWrittenFields(SyncableModel& record, const QStringList& keys)
{
    const SyncEntities::Entry* type = SyncEntities::find(record.entity());
    if (!type || !type->snapshotBlobs || keys.isEmpty())
        return;
    CloudSyncChange now;
    CloudChangeBuilder::fillFullMap(now, record, type->changeMap());
    // A field the record holds none of is one the server holds none of.
    QMap<QString, CloudSyncChange::Value> written;
    for (const QString& key : keys)
        written.insert(key, now.data.value(key, QString()));
    overlaySnapshot(record, written);
}

// Replaces the change's full map by what differs from the snapshot. With {title "A", notes "x"}
// held and a record now titled "B" without notes, the data becomes {title "B", notes ""}. The full
// map must be filled first, since a key missing from it is taken for a clear unless it is in
// deferredLinks.
APISyncService::UpdateCut APISyncService::cutToDelta(CloudSyncChange& change, const SyncableModel& record,
                                                     ChangeMap map, SnapshotBlobs blobs)
{
    const std::optional<TextMap> snapshot = loadSnapshot(record.syncSnapshot());
    if (!snapshot) {
        // Nothing says what the server holds: all of it, with its clears.
        CloudChangeBuilder::addClears(change, map);
        return UpdateCut::Send;
    }
    TextMap fields;
    for (auto field = change.data.cbegin(); field != change.data.cend(); ++field) {
        // The snapshot has no entry under a blob's own key, so as text each blob would look
        // changed every time. They are compared by hash further down.
        if (!blobNamed(blobs, field.key()))
            fields.insert(field.key(), CloudSyncChange::wireText(field.value()));
    }
    QMap<QString, CloudSyncChange::Value> delta;
    const TextMap changed = computeDelta(fields, snapshot).value_or(TextMap());
    for (auto field = changed.cbegin(); field != changed.cend(); ++field)
        delta.insert(field.key(), field.value());
    // A field cleared since the server last held it goes as "", so that
    // the other machines clear it too; a link waiting for its record's
    // server id is no clear.
    for (const ChangeMapKey& key : map) {
        const QString name(key.key);
        if (snapshot->contains(name) && !fields.contains(name) && !change.deferredLinks.contains(name))
            delta.insert(name, QString());
    }
    for (const SnapshotBlob& blob : blobs) {
        const QString key(blob.key);
        const auto now = change.data.constFind(key);
        const bool set = now != change.data.cend();
        // An absent blob has an empty hash, which equals the empty value of a missing snapshot
        // entry: nothing is sent when neither side has one. A held hash with no blob now sends "".
        const QString hash = set ? stableHash(blobBytes(*now)) : QString();
        if (hash != snapshot->value(QString(blob.hashKey)))
            delta.insert(key, set ? *now : CloudSyncChange::Value(QString()));
    }
    change.data = std::move(delta);
    if (!change.data.isEmpty())
        return UpdateCut::Send;
    // The two results differ for the caller: build sets the record synced on ServerHoldsIt, but
    // leaves it modified on WaitsForLink so that the link can still go out later.
    return change.deferredLinks.isEmpty() ? UpdateCut::ServerHoldsIt : UpdateCut::WaitsForLink;
}
