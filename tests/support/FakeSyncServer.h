#pragma once

#include "FakeHttpPeer.h"
#include "SyncFaultScript.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

// The backend's "/api/v1/sync" as a server keeps it, on a peer's handler
// route: records by entity and server id with their merged data and
// versions. A create is "created" at version 1 under a new server id, an
// update "updated" at the next version, a delete "updated" also for an id
// it never knew; a link key ("…_id") with "" clears the link, which leaves
// it out of the record's data; a key the record type's data map does not
// have is kept but remarked on in the result's "field_errors" beside its
// accepted status; a repeated "request_id" gets its first reply again and
// changes nothing; a request of more than 100 changes, or of more than 20
// when one carries a blob, is refused with 413 and changes nothing. A
// request without "skip_server_changes" gets the other devices' changes
// made after its "last_synced_at", and without "last_synced_at" every
// record the server holds, this machine's own included. Each reply's
// "server_time" is a second after the one before. A "request_id" that comes
// again with another body fails the test: a retry must be the same request.
class FakeSyncServer {
public:
    struct Record {
        QJsonObject data;
        qint64 version = 0;
        bool deleted = false;
        // The "server_time" of the reply that last changed it.
        QString modifiedAt;
        // The "device_id" of the machine that last changed it.
        QString device;
    };

    // Takes over the peer's "/api/v1/sync" from any answer scripted for it.
    explicit FakeSyncServer(FakeHttpPeer& peer);

    // Answered before the requests are handled, one each, in order (a 500,
    // a 429 with "Retry-After"): the request changes nothing.
    void failNext(FakeHttpPeer::Answer answer);
    // From now on each request meets the server's part of the fault the
    // script drew for it (a FaultRelay in front draws them); a reply held
    // past the client's time-out waits `hold`.
    void useFaults(SyncFaultScript& script, std::chrono::milliseconds hold);
    // Chooses the result status of a change instead of the server's own
    // handling ("conflict_server_wins", "error"); none handles it.
    void setStatusFor(std::function<std::optional<QString>(const QJsonObject& change)> status);
    // How the server turns down a change it will not take: the result's
    // status ("rejected", "error") and "field_errors" when it names fields.
    struct Refusal {
        QString status;
        QStringList fieldErrors;
    };
    // Turns down each change the function refuses, as a backend that
    // validates what it is sent: nothing of the change is applied, and a
    // new record gets no server id (""). None takes the change as usual.
    void refuseWhen(std::function<std::optional<Refusal>(const QJsonObject& change)> refusal);
    // In shared mode, whether a "conflict_server_wins" carries the record
    // as the server keeps it ("server_data", "server_modified_at"), which
    // the backend's result does not: only when told so. That of a
    // deletion never does.
    void carryServerCopy(bool carried);
    // Another device changed a record at `modifiedAt` ("create", "update",
    // "delete"), to be handed to the next machine asking.
    void addServerChange(const QString& entity, const QString& action, const QString& serverId,
                         const QJsonObject& data, const QDateTime& modifiedAt);
    // A record the server holds already, as a client of an earlier version
    // left it: its data as given, version 1, changed by `device` a minute
    // before the first reply's time.
    void holdRecord(const QString& entity, const QString& serverId, const QJsonObject& data, const QString& device);
    // The next request is handled at once but its reply waits for the
    // peer's release(): what the machine does while its chunk is on the way.
    void holdNextReply();
    // The next request is handled and its reply kept for its "request_id",
    // but the machine gets `lost` instead: a gateway's 502 after the server
    // took the changes.
    void loseNextReply(FakeHttpPeer::Answer lost);
    // Makes the server changes of one full pull as JSON text, elements
    // joined by commas, a piece at each call, until a piece comes empty.
    using ChangePieces = std::function<QByteArray()>;
    // From now on a full pull's server changes are made as its reply is
    // sent, by a maker `start` gives for each such pull, in place of the
    // records the server holds: a shop larger than the fake would hold.
    void streamFullPullsFrom(std::function<ChangePieces()> start);
    // The next `replies` replies that carry the server's changes are cut
    // off after `bytes` bytes of their body (each still changes what it changes).
    void cutRepliesWithChanges(int replies, qint64 bytes);
    // The next request is handled and its reply lists its first result twice.
    void listFirstResultTwiceNext();
    // From now on the server is shared by several machines, as the real one
    // is: an update or deletion that carries a "version" below the
    // record's is answered "conflict_server_wins" with the record's version
    // (its copy only when carryServerCopy() says so) and changes nothing, and a
    // request asking for the server's changes
    // gets, after its "last_synced_at", every record another device changed,
    // whole, as "create" (version 1), "update" or "delete".
    void shareBetweenDevices();
    // Another device pushed `change` (a change as a request carries it) and
    // the server took it, at the next server time.
    void applyFromDevice(const QString& device, const QJsonObject& change);
    // Runs on the peer's thread as each request arrives, before it is handled.
    void onArrival(std::function<void(const QJsonObject& request)> hook);
    // Runs on the peer's thread once a request's changes are applied, before
    // its reply goes out.
    void afterApplying(std::function<void(const QJsonObject& request)> hook);

    std::optional<Record> record(const QString& entity, const QString& serverId) const;
    // The live records of the type, by server id.
    QHash<QString, Record> records(const QString& entity) const;
    // Every change the server took, in the order received.
    QList<QJsonObject> changesReceived() const;

    static QString serverTime(int reply);

private:
    FakeHttpPeer::Answer handle(const FakeHttpPeer::Request& request);
    void checkSameBody(const QString& requestId, const QByteArray& body);
    void cutIfDue(FakeHttpPeer::Answer& answer, const QJsonObject& request);
    // A full pull's reply with its changes from m_fullPullPieces.
    FakeHttpPeer::Answer streamedFullPull(const QString& time, const QByteArray& results) const;
    QJsonObject apply(const QJsonObject& change, const QString& time, const QString& device);
    QJsonArray serverChangesAfter(const QJsonValue& lastSyncedAt, const QString& device) const;
    // The records another device changed after `since`.
    void appendOtherDevicesChanges(QJsonArray& changes, const QDateTime& since, const QString& device) const;
    static bool withinChunkLimits(const QJsonArray& changes);

    mutable std::mutex m_mutex;
    std::deque<FakeHttpPeer::Answer> m_failures;
    SyncFaultScript* m_faults = nullptr;
    std::chrono::milliseconds m_hold{0};
    std::function<std::optional<QString>(const QJsonObject&)> m_statusFor;
    std::function<std::optional<Refusal>(const QJsonObject&)> m_refusal;
    bool m_carriesServerCopy = false;
    std::function<void(const QJsonObject&)> m_onArrival;
    std::function<void(const QJsonObject&)> m_afterApplying;
    QHash<QString, QHash<QString, Record>> m_records;
    QHash<QString, QByteArray> m_repliesByRequestId;
    QHash<QString, QByteArray> m_bodiesByRequestId;
    QList<QJsonObject> m_serverChanges;
    QList<QJsonObject> m_received;
    bool m_holdNext = false;
    std::optional<FakeHttpPeer::Answer> m_loseNext;
    bool m_resultTwiceNext = false;
    std::function<ChangePieces()> m_fullPullPieces;
    int m_repliesToCut = 0;
    qint64 m_cutAfter = 0;
    bool m_shared = false;
    int m_replies = 0;
    int m_nextServerId = 1;
};
