#pragma once

#include "Platform/Result.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Platform/UserDefaults.h"
#include "Services/NetworkError.h"
#include "Services/Sync/Apply/ServerChangeData.h"
#include "Services/Sync/Apply/SyncConflict.h"
#include "Services/Sync/Apply/SyncConflictDetail.h"
#include "Services/Sync/Changes/ChangeMapKey.h"
#include "Services/Sync/Changes/SnapshotBlob.h"
#include "Services/Sync/CloudPullPreview.h"
#include "Services/Sync/SyncEntities.h"
#include "Services/Sync/SyncResult.h"
#include "Services/Sync/Wire/CloudSyncChange.h"
#include "Services/Sync/Wire/SyncLogReportDTO.h"
#include "Services/Sync/Wire/SyncLogResponseDTO.h"
#include "Services/Sync/Wire/SyncTimeFormat.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

struct CloudServerChange;
struct CloudSyncResponse;
struct CloudSyncResult;
struct ServerChangeRow;
class EntityDescriptor;
class ErrorReportingService;
class KeychainService;
class ModelContext;
class NetworkService;
class QBCustomer;
class QBInventoryItem;
class QBSyncPushJournalEntry;
class QBSerializedUnit;
class QBWorkOrder;
class ServerChangeSpool;
class SupabaseAuthService;
class SyncableModel;

// Cloud sync with the maker's backend: its settings (the backend's address,
// the watermark of the last completed sync, the switch of each record type),
// the credentials of every backend call, the backend's sync log and the
// preview of a pull. Every call to the backend carries the session's bearer
// token and is sent once more after a refused token is renewed
// (AuthorizedCall). Main thread only: its calls wait without blocking it.
//
// Its parts: settings (APISyncServiceSettings.cpp), the sync log
// (APISyncServiceSyncLog.cpp), the pull preview (APISyncServicePullPreview.cpp),
// the collection of local changes (APISyncServiceCollect.cpp), the field
// snapshots (APISyncServiceSnapshots.cpp), the run (APISyncServiceRun.cpp, its
// state in APISyncServiceRunState.h),
// the marking of what the server confirmed (APISyncServiceMarking.cpp), the
// pull that ends each run (APISyncServicePull.cpp), the application of the server's changes (APISyncServiceApply.cpp, with the
// appliers of each family of record types and the passes that follow them,
// APISyncServicePostApply.cpp), the local-versus-server rule
// (APISyncServiceDecision.cpp), the conflict log
// (APISyncServiceConflictLog.cpp), the user's resolutions of conflicts
// (APISyncServiceResolutions.cpp) and the deletions, refused or removed
// for good with what goes with them (Deletions/).
class APISyncService : public QObject {
    Q_OBJECT

public:
    // Posted on NotificationCenter after a sync in which newer server versions
    // replaced local edits; userInfo "count" holds how many (an integer, 1 or more).
    static constexpr const char* kSyncConflictDetected = "syncConflictDetected";
    static constexpr const char* kSyncPath = "/api/v1/sync";
    static constexpr const char* kSyncLogPath = "/api/v1/sync/log";

    // The one time form of data maps and field snapshots ("…T14:05:09Z").
    static constexpr SyncTimeFormat iso8601{};

    // On the shared HTTP client, sign-in session, error reporter and token store.
    static APISyncService& shared();

    // Only sets the fields: reads no setting and touches no record.
    APISyncService(NetworkService& network, SupabaseAuthService& session, ErrorReportingService& reporter,
                   KeychainService& keychain, QObject* parent = nullptr);
    ~APISyncService() override;

    // The cloud-sync switch ("cloudSync.enabled", off when absent). Read where
    // needed; nothing announces a change of it.
    static bool isEnabled();
    static const Setting<bool>& enabledSetting();

    // The base address of the maker's backend, read anew on every use: the
    // text stored under "cloudSync.serverURL" exactly as stored (no screen
    // writes it; an empty text is an empty address), else the address this
    // build was made with. Callers append a path such as "/api/v1/errors".
    static QString serverURL();
    static const Setting<QString>& serverURLSetting();

    // The server time of the last completed sync ("cloudSync.lastSyncedAt"):
    // only a stored date counts, so a text there is none. Writing none
    // removes the key; both write through to disk before they return and
    // say false when the store could not be written.
    static std::optional<QDateTime> lastSyncedAt();
    static bool setLastSyncedAt(const std::optional<QDateTime>& time);
    static const Setting<QDateTime>& lastSyncedAtSetting();

    // Whether cloud sync carries the record type named `entity` on the wire
    // ("customers"): on until switched off ("cloudSync.entity.<entity>.enabled").
    static bool isEntitySyncEnabled(const QString& entity);
    static bool setEntitySyncEnabled(const QString& entity, bool enabled);
    // The watermark moved on while the record type was switched off, past
    // server changes it left out ("cloudSync.entity.<entity>.fullPullDue"):
    // the first run with the type on pulls it in full.
    static bool isFullPullDue(const QString& entity);
    static bool setFullPullDue(const QString& entity, bool due);

    // "cloudSync.syncInProgress": set while a run is under way, so a run cut
    // off is noticed at the next start.
    static const Setting<bool>& syncInProgressSetting();
    // "cloudSync.pullFixV1Applied": the watermark was cleared once for a
    // full pull, which the first run with the switch on does.
    static const Setting<bool>& pullFixAppliedSetting();

    // Announces `count` (1 or more) local edits replaced by newer server
    // versions: kSyncConflictDetected on NotificationCenter.
    static void notifySyncConflicts(int count);

    // The bearer token for backend calls: the signed-in user's access token,
    // refreshed when it has expired, else none. Never a failure: a failed
    // refresh is none too, and each caller decides what none means.
    QCoro::Task<std::optional<QString>> getAuthToken();

    // Someone is signed in: the session can give the backend a token.
    bool hasSession() const;
    // One page of the backend's sync log, filtered by integration
    // and device type when given; each value percent-encoded. Unauthorized,
    // sending nothing, without a token; every failure of the HTTP client as
    // it came.
    QCoro::Task<NetworkResult<SyncLogResponseDTO>> fetchSyncLog(int page, int perPage,
                                                                std::optional<QString> integration = std::nullopt,
                                                                std::optional<QString> deviceType = std::nullopt);
    // Adds one entry to the backend's sync log. Never fails and is never
    // sent twice but after a refused token: without a token nothing is
    // sent, any answer is taken as it comes, and only a report that could
    // not be sent is logged.
    QCoro::Task<> reportSyncLog(SyncLogReportDTO report);
    // What a pull would bring: a sync request without changes, from the
    // stored watermark. Reads and writes no record and no setting; every
    // failure (unauthorized, sending nothing, without a token) as it came.
    QCoro::Task<NetworkResult<CloudPullPreview>> fetchCloudPullPreview();

    // Every record the backend has not confirmed, one change each, in the
    // fixed order of the record types (SyncEntities), leaving out the types
    // switched off (read anew for each type). Each change's record joins
    // localIdLookup() under its local id. An update that the field snapshot
    // shows the server holds already sends nothing and is set synced, to be
    // saved with the run; an update waiting only for a linked record's
    // server id sends nothing and stays modified. Changes no other record
    // and saves nothing; a failed fetch fails it with the store's error,
    // adding nothing to the lookup.
    Result<QList<CloudSyncChange>> collectLocalChanges(ModelContext& context);
    // The record of each change of the run under way, by its local id.
    const QHash<QString, SyncableModel*>& localIdLookup() const { return m_localIdLookup; }

    // Field snapshots: what the server holds of a customer, an item, a work
    // order or a unit, kept in its syncSnapshot as a JSON object of texts,
    // each blob by the hash of its bytes, so that an update carries only
    // what differs.
    using TextMap = QMap<QString, QString>;
    // The first 8 bytes of the SHA-256 digest in lower-case hex: tells a
    // changed blob, nothing more.
    static QString stableHash(const QByteArray& bytes);
    // Compact JSON; none when the map cannot be encoded.
    static std::optional<QString> snapshotToJson(const TextMap& snapshot);
    // None unless the text is a JSON object whose members are all texts.
    static std::optional<TextMap> loadSnapshot(const std::optional<QString>& text);
    // The fields that the snapshot lacks or holds with another text
    // (canonically equivalent texts are alike); none without a snapshot.
    static std::optional<TextMap> computeDelta(const TextMap& allFields, const std::optional<TextMap>& snapshot);
    // The record's full map with each blob by its hash.
    static TextMap buildInventoryItemSnapshot(const QBInventoryItem& item);
    static TextMap buildCustomerSnapshot(const QBCustomer& customer);
    static TextMap buildWorkOrderSnapshot(const QBWorkOrder& workOrder);
    static TextMap buildSerializedUnitSnapshot(const QBSerializedUnit& unit);
    // The server now holds these data-map fields of the record: those of a
    // push it confirmed, or of its own change applied here (texts, blobs as
    // Base64). A text goes in as given, a blob by its hash, and "" of an
    // optional field or blob removes it. Keys outside the type's map are
    // not the record's; a record of a type without a snapshot is left alone.
    static void overlaySnapshot(SyncableModel& record, const QMap<QString, CloudSyncChange::Value>& fields);
    static void overlaySnapshot(SyncableModel& record, const TextMap& serverFields);
    // The same on a snapshot map of a record of `type`.
    static TextMap overlaid(TextMap snapshot, const EntityDescriptor& type,
                            const QMap<QString, CloudSyncChange::Value>& fields);

    // The change carries a blob field and so travels in the small chunks.
    static bool isBlobChange(const CloudSyncChange& change);

    enum class UpdateCut {
        // The change carries what the server does not hold.
        Send,
        // Nothing differs from what the server holds.
        ServerHoldsIt,
        // Nothing to send until a linked record has its server id.
        WaitsForLink,
    };
    // Cuts the full-map update of a record the server holds down to what
    // the server does not hold: the changed fields, "" for each field
    // cleared since, each blob whose hash changed (its bytes, or "" once
    // removed). Without a readable snapshot the full map stays, with its
    // clears.
    static UpdateCut cutToDelta(CloudSyncChange& change, const SyncableModel& record, ChangeMap map,
                                SnapshotBlobs blobs);

    // Waits between the attempts of a chunk; QCoro::sleepFor unless a test
    // records them instead.
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    void setSleeper(Sleeper sleeper) { m_sleeper = std::move(sleeper); }

    // One two-way sync of `context` with the backend: every record the
    // backend has not confirmed goes out in chunks within the time budget,
    // each chunk tried three times; what the server confirmed is marked
    // and saved reply by reply; then one pull brings the server's changes,
    // merged and saved a page at a time, and the confirmed deletions are
    // removed in a closing save; the watermark moves to the pull's server
    // time once its whole reply was merged. A record changed while its change was on the way stays
    // modified and goes next time. Never fails but in its result. Takes no
    // hold: SyncManager::performCloudSync holds the manager.
    //
    // A change the server refuses (a status other than the four it is
    // acted on for) leaves its record pending, to go again next run, and is
    // named in the result's errors, the run still succeeding; field errors
    // beside an accepted status are remarks, logged, and the change is
    // taken. A record waiting for the user's decision on a conflict is not
    // sent. An edit the server answers "conflict_server_wins" is not thrown
    // away: without the server's copy in the result the record keeps its
    // edit, state and version until the run's pull brings the server's
    // version (its type pulled again from the start when that pull cannot);
    // in manual mode it then waits for the user; otherwise, for a record
    // whose field snapshot says what the server held before, the two are
    // merged field by field (what only this machine changed goes out again
    // in the same run, what only the server changed is taken, a field both
    // changed goes to the server and into the conflict log with both
    // values, an item's count moved by both adds this machine's movement to
    // the server's count); the rule decides for the other types. A
    // deletion the server answers so is never made final: the record stays,
    // synced, and the pull brings the server's version over it. A record
    // removed for good takes along only what the server never had; the
    // rest of its cascade goes to the server as deletions, later in the
    // same walk. A record lookup that fails while the server's changes are applied fails the
    // run: nothing of the pull is kept and the watermark stays.
    QCoro::Task<SyncResult> performSync(ModelContext& context);

    // The requests of a run: the plain changes by maxChangesPerRequest, then
    // those carrying a blob by maxBlobChangesPerRequest, each group in its
    // order, so the last request (which asks for the server's changes) is a
    // blob one when any change carries a blob. None for no changes.
    QList<QList<CloudSyncChange>> chunkChanges(const QList<CloudSyncChange>& changes) const;

    // Applies one accepted result to the record it answers, found by its
    // local id or else by its server id among the records of the type whose
    // wire name is `entity` (nothing for another name). Saves nothing.
    void markSynced(const QString& localId, const QString& serverId, const QString& entity,
                    std::optional<qint64> version, ModelContext& context);
    // The record of the type whose serverId is `serverId`, or null: found
    // through the run's index of server ids, which holds record ids only.
    SyncableModel* fetchByServerId(const EntityDescriptor& type, const QString& serverId, ModelContext& context);

    // The pull side (APISyncServiceApply.cpp): the server's changes written
    // into `context` record type by record type in the fixed order, the
    // types switched off left out, each change handed to its type's applier;
    // rows are found by server id. Then what only the whole reply settles:
    // links between its items, and the pictures its label designs name.
    // Saves nothing: the caller saves, through saveAppliedChanges(). A run's
    // pull goes the same way page by page, each page saved (mergePulled).
    // Answers how many changes were applied: those
    // handed to an applier, less those the local-versus-server rule held back.
    virtual int applyServerChanges(const QList<CloudServerChange>& changes, ModelContext& context);
    // Saves what the latest application wrote into `context`; once the
    // store holds it, the secrets that came with it (the e-mail API key of a
    // business profile) go to the token store, and a failed save drops them.
    Result<void> saveAppliedChanges(ModelContext& context);
    // Applies one server change to a row of its record type.
    using Applier = void (APISyncService::*)(const CloudServerChange& change, ModelContext& context);
    // The applier of the record type; null for a type cloud sync does not carry.
    static Applier applierOf(const EntityDescriptor& type);
    // Changes the rule held back in the latest application.
    int conflictsSkipped() const { return m_conflictsSkipped; }
    // The record types the latest application left out, switched off.
    const QSet<QString>& typesLeftOut() const { return m_typesLeftOut; }

    // Whether the server's change is written into `row`, which carries
    // it already (APISyncServiceDecision.cpp). A row with edits not sent
    // yet ("modified", or deleted here) is weighed against the change:
    // in manual mode it is kept and the conflict queued for the user;
    // otherwise the higher version wins (the times when either side has
    // none), equal versions keeping the row and equal times taking the
    // change. A row already waiting for the user is kept whatever the mode,
    // its conflict taking the server's latest version. Every conflict is
    // logged; each row kept counts as skipped. Anything goes while
    // resolutions are applied.
    bool shouldApplyServerChange(SyncableModel& row, const CloudServerChange& change);
    // The local side of a conflict under the server's keys, for the
    // conflict sheet; empty for the types with nothing to show.
    static QMap<QString, QString> extractDisplayData(const SyncableModel& row);
    // "cloudSync.manualConflictResolution": conflicts wait for the user
    // (off when absent, read at every conflict).
    static const Setting<bool>& manualConflictResolutionSetting();

    // The byte field of one data-map entry: absent leaves the field, the
    // empty text clears it (`apply` takes none), standard Base64 stores its
    // bytes, and anything else leaves the field and is logged under `field`.
    static void decodeBase64SafeClient(const std::optional<QString>& text, const char* field,
                                       const std::function<void(const std::optional<QByteArray>&)>& apply);

    // The conflict log (APISyncServiceConflictLog.cpp): the last 50 records
    // in conflict, one entry each (a later conflict of the record takes the
    // earlier one's place), on disk at once under "cloudSync.conflictLog".
    // Notes one conflict, with the fields both sides changed when known; a
    // missing time is now. Never fails towards the caller: a log that
    // cannot be written stays as it was.
    virtual void logConflict(const QString& entity, const QString& serverId, const QString& winner,
                             std::optional<QDateTime> localModified, std::optional<QDateTime> serverModified,
                             const QList<ConflictField>& fields = {});
    // In stored order; empty when absent or unreadable.
    static QList<SyncConflict> loadConflictLog();
    static const Setting<QByteArray>& conflictLogSetting();

    // The appliers of the taxonomy, the templates and the business profile
    // (APISyncServiceTaxonomyAppliers.cpp).
    void applyCategory(const CloudServerChange& change, ModelContext& context);
    void applySubcategory(const CloudServerChange& change, ModelContext& context);
    void applyItemType(const CloudServerChange& change, ModelContext& context);
    void applyProgressTag(const CloudServerChange& change, ModelContext& context);
    void applyProductionField(const CloudServerChange& change, ModelContext& context);
    void applyLabelTemplate(const CloudServerChange& change, ModelContext& context);
    void applyWorkOrderTemplate(const CloudServerChange& change, ModelContext& context);
    // A "resend_api_key" goes to the token store alone, never the record.
    void applyBusinessSettings(const CloudServerChange& change, ModelContext& context);

    // The appliers of customers, items and bills of materials
    // (APISyncServiceItemAppliers.cpp). Customers, items, work orders and
    // units written here take what they were sent into their field
    // snapshot: an edit back to the value last pushed must still go out.
    void applyCustomer(const CloudServerChange& change, ModelContext& context);
    void applyBOM(const CloudServerChange& change, ModelContext& context);
    // Never the item's provider links or push switches, which belong to
    // this machine. A "wholesale_linked_item_id" naming no item yet waits
    // for the rest of the reply (runPostApplyPasses).
    void applyInventoryItem(const CloudServerChange& change, ModelContext& context);
    void applyInventoryItemFields(QBInventoryItem& item, const ServerChangeData& data, ModelContext& context);
    // The work order applier (APISyncServiceWorkOrderAppliers.cpp): a
    // present date that does not read clears its date.
    void applyWorkOrder(const CloudServerChange& change, ModelContext& context);
    void applyWorkOrderFields(QBWorkOrder& workOrder, const ServerChangeData& data, ModelContext& context);
    // The appliers of the stock and production side
    // (APISyncServiceStockAppliers.cpp). A stock transaction is only ever
    // added: one this machine has is left as it is, and none changes its
    // item's quantity.
    void applyBOMItem(const CloudServerChange& change, ModelContext& context);
    void applySerializedUnit(const CloudServerChange& change, ModelContext& context);
    void applyProductionOrder(const CloudServerChange& change, ModelContext& context);
    void applyProductionFieldValue(const CloudServerChange& change, ModelContext& context);
    void applyInventoryTransaction(const CloudServerChange& change, ModelContext& context);
    void applyProductionOrderItem(const CloudServerChange& change, ModelContext& context);
    // The label appliers (APISyncServiceLabelAppliers.cpp). A design's
    // elements are stored as sent; the pictures they name by server id are
    // mapped to this store's once the reply is applied.
    void applyLabelDesign(const CloudServerChange& change, ModelContext& context);
    void applyLabelImage(const CloudServerChange& change, ModelContext& context);
    void applyPrinterAssignment(const CloudServerChange& change, ModelContext& context);

    // Tombstones whose deletion the server confirmed in the run under way.
    const QList<SyncableModel*>& pendingHardDeletes() const { return m_pendingHardDeletes; }

    // Conflicts held for the user's decision, one per record, kept from
    // run to run until the user resolves them (or the record is gone); a
    // record among them is not sent. Not stored: after a restart the
    // server's next answer for the record raises its conflict again.
    const QList<SyncConflictDetail>& pendingConflicts() const { return m_pendingConflicts; }
    QList<SyncConflictDetail>& pendingConflicts() { return m_pendingConflicts; }
    // Whether a conflict of the record (by wire name and server id) waits for the user.
    bool isHeldForUser(const QString& entity, const std::optional<QString>& serverId) const;

    // The user's choices from the conflict sheet (APISyncServiceResolutions.cpp),
    // carried out in a working context of its own on the container of
    // `context` and saved there once, so a failure leaves nothing behind
    // for the screen's autosave. Conflicts still pending are skipped and
    // stay pending. Once saved, each choice goes to the conflict log and
    // the decided conflicts leave the pending ones; a failed save (or a
    // record lookup that could not read the store) is logged and returned,
    // and then the log, the store and the pending conflicts (with their
    // choices) stay as they were.
    Result<void> applyResolvedConflicts(const QList<SyncConflictDetail>& conflicts, ModelContext& context);
    // Keep-local: the row (by wire name and server id) goes to the server
    // again at the next sync, on the server's `serverVersion` it was decided
    // against (its own version + 1 without one): the server takes it unless
    // it changed the record since, which then comes back as a new conflict.
    // A row deleted here stays deleted. Its field snapshot takes
    // `serverData`, what the server holds, so that everything this machine
    // holds otherwise goes out. Nothing for an unknown name or row.
    void markLocalAsWinner(const QString& entity, const QString& serverId, std::optional<qint64> serverVersion,
                           ModelContext& context, const QMap<QString, QString>& serverData = {});
    // Keep-server and merge: the record written to hold `wanted`, one of
    // the conflict's full sides or a merge of them. Its field snapshot takes
    // the server's side, and a record left holding fields the server does
    // not goes out again at the next sync, as keep-local's does.
    void applyResolvedSide(const SyncConflictDetail& conflict, const QMap<QString, QString>& wanted,
                           const QDateTime& modifiedAt, ModelContext& context);
    // The rebuilt change through its type's applier,
    // taken whatever the row's state. Nothing for an unknown name.
    void applyResolvedChange(const CloudServerChange& change, ModelContext& context);
    bool isApplyingResolution() const { return m_isApplyingResolution; }
    // Failed runs in a row; 0 after a completed run.
    int consecutiveFailures() const { return m_consecutiveFailures; }
    // The longest wait between attempts, and the time budget of one run.
    std::chrono::seconds maxRetryInterval() const { return m_maxRetryInterval; }

Q_SIGNALS:
    // After each reply of a run: the share of its changes answered so far,
    // never going back, 1.0 after the last.
    void runProgress(double share);
    // The conflicts waiting for the user may have changed: after a run, and
    // once resolutions are saved.
    void pendingConflictsChanged();

private:
    struct Run;
    // What went out for one local id: how its result is applied.
    struct SentChange {
        QString action;
        QMap<QString, CloudSyncChange::Value> data;
        bool waitsForLinks = false;
        // The record's lastModifiedLocally when it was collected.
        QDateTime collectedModified;
    };

    // The chunk in flight, journaled before its first attempt (see
    // APISyncServiceJournal.cpp): the store id of its saved entry, or the
    // save's error. Nothing of it stays in `context`.
    Result<qint64> journalChunk(ModelContext& context, const QString& requestId, const QByteArray& body,
                                const QList<CloudSyncChange>& changes);
    // Chunks a killed or failed run left in flight, oldest first.
    static Result<QList<QBSyncPushJournalEntry*>> journaledChunks(ModelContext& context);
    // Makes the entry's local ids lead to its rows again, with what was sent.
    void takeUpJournaledChunk(const QBSyncPushJournalEntry& entry, ModelContext& context);
    // Sends each journaled chunk again as it was and applies its results,
    // before the run collects; false when the run failed.
    QCoro::Task<bool> resendJournaledChunks(Run& run);
    // Before built-ins the server has not confirmed go out as new records:
    // the server's copies of them, which they become instead (BuiltInTwins).
    // Without a watermark the run's own full pull brings those copies, and
    // the built-ins wait for the next run. False when the run failed.
    QCoro::Task<bool> claimBuiltInsOnServer(Run& run);
    void claimBuiltIns(const QList<CloudServerChange>& changes, ModelContext& context);
    // The run's last request (APISyncServicePull.cpp): the server's changes
    // since the run's watermark, read as they come and set aside by type,
    // then applied in the fixed order of the types a page at a time, each
    // page saved in a working context of its own and let go of before the
    // next is read. What only the whole reply settles runs once at the end.
    // A reply broken off or unreadable is tried again as a chunk is, and
    // nothing of it is applied. Sets the run's server time, pulled count and
    // askedForServerChanges; false with the run's failure set when it failed.
    QCoro::Task<bool> pullServerChanges(Run& run);
    // The record types due a full pull, switched on again, pulled in full
    // in a request of their own into `into`; the run's own pull leaves them
    // out. False when the run failed.
    QCoro::Task<bool> pullSwitchedOnTypesInFull(Run& run, ServerChangeSpool& into);
    // The record types due a full pull and switched on.
    static QStringList typesDueInFull();
    using WantedType = std::function<bool(const QString& entity)>;
    // One pull request, tried as a chunk is, its changes of the wanted
    // types set aside in `into`, emptied before each attempt; the reply's
    // server time, or none with the run's failure set.
    QCoro::Task<std::optional<QDateTime>> pullInto(Run& run, std::optional<QDateTime> watermark, WantedType wanted,
                                                   ServerChangeSpool& into);
    QCoro::Task<NetworkResult<QDateTime>> streamPull(QByteArray body, WantedType wanted, ServerChangeSpool& into);
    // The set-aside changes applied type by type and page by page; how many
    // were applied, or none with the run's failure set.
    // The change is a record this run pushed, as the server took it.
    static bool isOwnChangeComingBack(const Run& run, const CloudServerChange& change);
    // `only`, when given, picks the changes applied.
    using ChangeFilter = std::function<bool(const CloudServerChange& change)>;
    std::optional<int> mergePulled(Run& run, const QList<const ServerChangeSpool*>& pulled,
                                   const ChangeFilter& only = {});
    // The records answered "conflict_server_wins" that the run's pull did
    // not bring the server's version of (pulled in an earlier run): their
    // types pulled again from the start, and those records merged. False
    // when the run failed.
    QCoro::Task<bool> pullAwaitedVersions(Run& run);
    // Saves a page of merged changes; a lookup that could not read the
    // store saves nothing of it.
    Result<void> savePulledPage(ModelContext& page);
    // A request with no changes that asks for the server's changes after
    // `watermark` (all of them without one).
    QByteArray pullRequest(const std::optional<QDateTime>& watermark) const;
    // The records of the switched-on types the backend has not confirmed,
    // counted and not loaded: what the run starts with.
    Result<qsizetype> countBacklog(ModelContext& context) const;
    // Up to `limit` records of the type the backend has not confirmed whose
    // store ids follow `afterId`, read into `context`, as changes in the
    // order of their ids, each entered into localIdLookup(); and the last
    // id read (0 when there was none).
    struct UnsyncedPage {
        QList<CloudSyncChange> changes;
        qint64 lastId = 0;
    };
    Result<UnsyncedPage> collectPage(ModelContext& context, const SyncEntities::Entry& type, qint64 afterId,
                                     int limit);
    // The change of one unsynced record, none for a record the run holds
    // back or one with nothing to send.
    std::optional<CloudSyncChange> changeOf(const SyncEntities::Entry& type, SyncableModel& record) const;
    // One walk over the record types in their order, each read and sent a
    // page at a time in a working context of the page's own, dropped once
    // its chunks are answered and saved: a record linking to one sent
    // earlier in the walk finds that record's server id in the store.
    // False when the run failed or its budget ran out.
    QCoro::Task<bool> sendWalk(Run& run);
    // After the pull: the records whose edits it merged with the server's
    // version and that still hold fields to send, sent once more.
    QCoro::Task<> sendMergedEdits(Run& run);
    // The records whose deletion the server confirmed leave `context` for
    // good, saved at once, so that no later page or run sends them again.
    // False when the save failed.
    bool removeConfirmedDeletions(Run& run, ModelContext& context);
    // Keeps of a page's changes those the run sends (not a record refused
    // earlier in the run, nor one waiting for the user), noting what is
    // sent for each.
    QList<CloudSyncChange> changesToSend(Run& run, QList<CloudSyncChange> changes);
    // Sends the changes of one page in chunks, saving each chunk's results
    // in `context` as its reply arrives; false when the run failed or timed out.
    QCoro::Task<bool> sendPass(Run& run, ModelContext& context, QList<CloudSyncChange> changes);
    QCoro::Task<NetworkResult<CloudSyncResponse>> sendChunk(Run& run, int index, QByteArray body);
    QCoro::Task<NetworkResult<CloudSyncResponse>> postSync(QByteArray body);
    // How long to wait after a failed attempt (0-based), within what is left of the budget.
    std::chrono::milliseconds retryWait(const NetworkFailure& failure, int attempt, const QDateTime& start) const;
    // Marks the reply's results and saves them in `context`; false when the save failed.
    bool applyReply(Run& run, ModelContext& context, const CloudSyncResponse& reply);
    // What one result of a reply came to (APISyncServiceResults.cpp).
    struct ResultOutcome {
        bool pushed = false;
        // Local edits the server's version replaced.
        bool overwritten = false;
        // Fields only this machine changed wait to go again.
        bool keptLocalFields = false;
        // The refused change as the user reads it.
        std::optional<QString> refusal = std::nullopt;
        // The server kept a version this machine has not pulled yet.
        bool awaitsServerVersion = false;
        // The record, refused or awaiting the server's version, that this
        // run does not send again.
        SyncableModel* heldBackRecord = nullptr;
    };
    ResultOutcome applyResult(const CloudSyncResult& result, ModelContext& context);
    ResultOutcome refuse(const CloudSyncResult& result, ModelContext& context);
    ResultOutcome answerServerWins(const CloudSyncResult& result, ModelContext& context);
    // A deletion the server answered "conflict_server_wins" (Deletions/):
    // the record stays, none when the result is not such a deletion's.
    std::optional<ResultOutcome> keepRefusedDeletion(const CloudSyncResult& result, const SyncEntities::Entry* type,
                                                     SyncableModel* record, ModelContext& context);
    // Once the pull is merged, a record kept that way which the pull did
    // not bring up to the server's version makes its type due a full pull.
    void pullRefusedDeletionsMissed(Run& run);
    // The records whose deletion the server confirmed leave `context` for
    // good, those their delete rules take along and the server holds
    // becoming deletions of their own (DeletionCascade). Saves nothing.
    Result<void> removeConfirmed(ModelContext& context);
    // A server change's row removed for good the same way; a row of its
    // cascade that could not be read fails the application.
    void removeWithCascade(SyncableModel& row, ModelContext& context);
    // The record a new row would go with (an item's movement, a bill's
    // line) is named by server id and is not here: gone, since its type
    // is pulled before the row's.
    bool ownerIsGone(const ServerChangeData& data, const char* key, const EntityDescriptor& ownerType,
                     ModelContext& context);
    ResultOutcome awaitServerVersion(SyncableModel& record, const CloudSyncResult& result);
    // The record of the type whose local id the result answers; null for
    // another type or an id the run did not issue (or has had answered).
    SyncableModel* answeredRecord(const CloudSyncResult& result, const EntityDescriptor& type) const;
    // The local id is answered: it leads to nothing more in this run.
    void forgetAnswered(const QString& localId);
    // The server's copy of a record merged into this machine's edit by the
    // record's field snapshot (APISyncServiceFieldMerge.cpp): the fields
    // only the server changed, and those both changed, are written as the
    // server holds them; the snapshot becomes the server's copy; the record
    // stays modified while a field only this machine changed is left to
    // send. Saves nothing.
    struct FieldMerge {
        bool keptLocalFields = false;
        // The fields both sides changed, which went to the server's value.
        QList<ConflictField> overwritten;
    };
    FieldMerge mergeServerCopy(SyncableModel& record, const CloudServerChange& copy, ModelContext& context);
    // A pulled server version meeting this machine's edit of a record with a
    // field snapshot, in automatic mode: merged field by field as above,
    // the fields both changed logged once with both values. False when the
    // rule decides instead (manual mode, no snapshot, a version no newer
    // than the record's).
    bool mergeWithSnapshot(SyncableModel& row, const CloudServerChange& change, ModelContext& context);
    // Holds `row` for the user with the server's `change`, in place of
    // a conflict of the row already held, and logs it "pending".
    void holdForUser(SyncableModel& row, const CloudServerChange& change);
    // Lets go of the conflicts whose record is gone from `context`.
    void dropSettledConflicts(ModelContext& context);
    void dropHeldConflict(const QString& entity, const QString& serverId);
    SyncResult finish(Run& run);
    SyncResult failedEnding(const QString& description);
    void resetRunState();
    void markSyncedTyped(const EntityDescriptor& type, const QString& localId, const QString& serverId,
                         std::optional<qint64> version, ModelContext& context);
    void confirmDeletion(SyncableModel& record);
    // The server ids found through a working context about to go.
    void forgetServerIds(const ModelContext& context);
    // The steps every applier shares: find the row by server id; remove it
    // on "delete"; else weigh an existing row, fill and stamp it, or make,
    // stamp, fill and insert a new one.
    void applyRow(const CloudServerChange& change, ModelContext& context, const ServerChangeRow& row);
    // A record type a pull writes, by its wire name, with its applier.
    struct TypeApplier {
        QString wireName;
        Applier apply;
    };
    // Empties what one application of the server's changes keeps; answers
    // the record types it writes in the fixed order, noting the types
    // switched off as left out.
    QList<TypeApplier> beginApplying();
    // The row is a tombstone whose deletion the server confirmed in this
    // run, found in whichever context.
    bool awaitsRemoval(const SyncableModel& row) const;
    // The server's new record is `twin` of this store: it takes the
    // server's id and fields and is stamped, as an existing row would be.
    void claimTwin(SyncableModel& twin, const CloudServerChange& change, const ServerChangeRow& row);
    void cacheServerId(const SyncableModel& row, const QString& serverId);
    // Removes a row the server deleted, noting in the conflict log when
    // edits not sent yet go with it.
    void removeServerDeleted(SyncableModel& row, const CloudServerChange& change, ModelContext& context);
    // The row a link key names: none when the key is absent, null when no
    // row carries the server id (the link is then cleared).
    template <typename T>
    std::optional<T*> linkedRow(const ServerChangeData& data, const char* key, ModelContext& context)
    {
        const std::optional<QString> serverId = data.text(key);
        if (!serverId)
            return std::nullopt;
        return static_cast<T*>(fetchByServerId(T::entity(), *serverId, context));
    }
    // A present link key written through `set`: its row, or none.
    template <typename T, typename Row>
    void putLink(const ServerChangeData& data, const char* key, Row& row, void (Row::*set)(T*), ModelContext& context)
    {
        if (const std::optional<T*> target = linkedRow<T>(data, key, context)) {
            (row.*set)(*target);
            data.noteWritten(key);
        }
    }
    // A blob key by the Base64 rule, written through `set`.
    template <typename Row>
    static void putBytes(const ServerChangeData& data, const char* key, Row& row,
                         void (Row::*set)(const std::optional<QByteArray>&))
    {
        decodeBase64SafeClient(data.text(key), key, [&](const std::optional<QByteArray>& bytes) {
            (row.*set)(bytes);
            data.noteWritten(key);
        });
    }
    // The record's snapshot takes the fields of `keys` as the record now
    // holds them: what the server holds, in this machine's form.
    static void overlayWrittenFields(SyncableModel& record, const QStringList& keys);

    // What only the whole reply settles, after its changes or the user's
    // resolutions are applied: each item's wholesale link waiting for an
    // item of the reply, the pictures label designs name by server id, and
    // the tags lists of tags name so. Saves nothing.
    void runPostApplyPasses(ModelContext& context);
    void linkWaitingWholesaleItems(ModelContext& context);
    void relinkDesignPictures(ModelContext& context);
    void resolveTagReferences(ModelContext& context);
    // A list of tags just written into `row`'s `field` that names tags by
    // server id waits for resolveTagReferences().
    void noteTagReferences(const SyncableModel& row, int field);
    // Data keys whose values are blobs (Base64 on the wire), which make a
    // change a blob change.
    static const QSet<QString>& blobFields();
    static TextMap snapshotOf(const SyncableModel& record);
    static QMap<QString, CloudSyncChange::Value> asValues(const TextMap& texts);
    // getAuthToken() as the bearer of a call: unauthorized without one.
    QCoro::Task<NetworkResult<QString>> bearer();
    // "page=…&per_page=…[&integration=…][&device_type=…]".
    static QString syncLogQuery(int page, int perPage, const std::optional<QString>& integration,
                                const std::optional<QString>& deviceType);

    NetworkService& m_network;
    SupabaseAuthService& m_session;
    ErrorReportingService& m_reporter;
    KeychainService& m_keychain;
    QList<SyncConflictDetail> m_pendingConflicts;
    // Server changes held back as conflicts in the batch being applied.
    int m_conflictsSkipped = 0;
    // The types switched off in the batch being applied, by wire name.
    QSet<QString> m_typesLeftOut;
    // While the server's copies of built-ins are claimed: the appliers take
    // a twin and nothing else.
    bool m_onlyClaimingBuiltIns = false;
    // Built-ins the run under way does not push: the server may hold copies
    // of them that its pull brings.
    QSet<PersistentIdentifier> m_heldBackBuiltIns;
    // For runPostApplyPasses(), by server id: items whose wholesale link
    // names an item not found when they were written, with that item's
    // server id; the designs written; whether a label image was.
    QHash<QString, QString> m_waitingWholesaleLinks;
    QSet<QString> m_appliedDesigns;
    bool m_labelImagesApplied = false;
    // The same for lists of tags: the rows written whose list names a tag
    // by server id (by type and server id), and whether a tag was written.
    QList<std::pair<const EntityDescriptor*, QString>> m_tagReferenceRows;
    bool m_progressTagsApplied = false;
    // The e-mail API key the latest application brought, for the token
    // store once that application is saved.
    std::optional<QString> m_receivedEmailApiKey;
    int m_consecutiveFailures = 0;
    // The time budget of one run.
    std::chrono::seconds m_maxRetryInterval{300};
    // The state of the run under way, emptied before it collects and when
    // it ends, since the caller may drop its context then: each pushed
    // change's record and what went out for it by its localId, each record
    // type's record ids by server id, and the records whose deletion the
    // server confirmed, removed for good at the run's end.
    QHash<QString, SyncableModel*> m_localIdLookup;
    QHash<QString, QHash<QString, qint64>> m_serverIdCache;
    QList<SyncableModel*> m_pendingHardDeletes;
    // The server ids, by record type, of the rows removed for good once the
    // server confirmed their deletion in the run under way.
    QHash<QString, QSet<QString>> m_removedInRun;
    QHash<QString, SentChange> m_sentChanges;
    // Records whose deletion the server refused in the run under way, with
    // the version the server holds of each.
    struct RefusedDeletion {
        const EntityDescriptor* type = nullptr;
        QString serverId;
        qint64 serverVersion = 0;
    };
    QList<RefusedDeletion> m_refusedDeletions;
    // The local ids the run has had results for: a result listed again
    // says nothing new, and must not undo what the first one decided.
    QSet<QString> m_answeredLocalIds;
    // The records, by wire name and server id, answered
    // "conflict_server_wins" without the server's copy and not yet met by
    // a pull of the server's version.
    QHash<QString, QSet<QString>> m_awaitingServerVersion;
    // Pulled versions merged with this machine's edits in the run under
    // way: those whose fields both sides changed, and whether a field only
    // this machine changed is left to send.
    int m_pullMergesOverwritten = 0;
    bool m_pullMergeKeptLocalFields = false;
    // When the run under way last collected; none between runs.
    QDateTime m_collectedAt;
    // The context whose record ids m_serverIdCache holds.
    const ModelContext* m_serverIdCacheContext = nullptr;
    Sleeper m_sleeper;
    // Changes per request, without and with a blob field.
    int m_maxChangesPerRequest = 100;
    // Unsynced records a run reads and holds at once: a few thousand, so
    // that its memory follows a page and not the backlog.
    int m_recordsPerPage = 2000;
    int m_maxBlobChangesPerRequest = 20;
    // True while the user's conflict resolutions are applied.
    bool m_isApplyingResolution = false;
    // The store's error when a lookup by server id could not read its
    // record type since the latest application began: that application
    // must not be saved, as the lookup said "none" of rows it may hold.
    std::optional<QString> m_lookupFailure;
};
