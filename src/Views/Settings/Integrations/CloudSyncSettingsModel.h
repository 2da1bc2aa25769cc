#pragma once

#include "Services/Sync/Apply/SyncConflict.h"
#include "Services/Sync/CloudPullPreview.h"
#include "Services/Sync/SyncResult.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <array>
#include <chrono>
#include <optional>

class APISyncService;
class ModelContext;
class NetworkService;
class SupabaseAuthService;
class SyncManager;
class SyncQueue;
class ToastManager;

// The cloud-sync settings page's state and actions: the master switch, the
// connection status and its test, the automatic schedule, the record types
// that sync, manual sync and the pull preview, the last result, retries
// and queue, manual conflict resolution and the conflict history. Every
// switch and the schedule are on disk as soon as they change; the rest is
// read from the services each time the page asks.
class CloudSyncSettingsModel : public QObject {
    Q_OBJECT

public:
    // What the page works with; the application's shared ones unless a test
    // hands its own.
    struct Services {
        APISyncService& cloud;
        SyncManager& manager;
        SyncQueue& queue;
        SupabaseAuthService& session;
        NetworkService& network;
        ToastManager& toasts;

        static Services shared();
    };

    struct RecordType {
        const char* key;
        // English, of the "CloudSyncSettingsModel" translation context.
        const char* label;
    };
    // The record types of "Selective Sync", in the order the engine applies them.
    static const std::array<RecordType, 21>& recordTypes();
    static QString recordTypeLabel(const RecordType& type);
    // The schedule's choices in minutes.
    static const QList<int>& frequencyOptions();

    enum class Status { Offline, NotSignedIn, Connected };

    CloudSyncSettingsModel(ModelContext& context, Services services = Services::shared(), QObject* parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool autoSyncEnabled() const { return m_autoSyncEnabled; }
    void setAutoSyncEnabled(bool enabled);
    // The stored interval, 15 for a stored value below 1 (not written back).
    int autoSyncFrequency() const { return m_autoSyncFrequency; }
    void setAutoSyncFrequency(int minutes);
    // The chosen segment of frequencyOptions(); -1 for any other interval.
    int frequencyIndex() const;
    bool isEntitySyncEnabled(const QString& key) const;
    void setEntitySyncEnabled(const QString& key, bool enabled);
    // Read from the settings at each call, so the switch shows what is stored.
    bool manualConflictResolution() const;
    void setManualConflictResolution(bool enabled);

    // Offline first, then signed out, else connected. A session that can
    // renew its token counts as signed in, though its access token may be
    // about to expire: every backend call renews it first.
    Status status() const;
    QString statusText() const;
    bool isSignedIn() const;

    // GET of the backend's address and "/health", without a credential.
    // The result arrives in connectionTestResult(); one test at a time.
    void testConnection();
    bool isTestingConnection() const { return m_testingConnection; }
    const std::optional<QString>& connectionTestResult() const { return m_connectionTestResult; }

    bool isSyncing() const;
    std::optional<QString> currentOperation() const;
    // "Sync Now" and "Preview" may start.
    bool canStartSync() const;
    // One cloud run with the page's context; its summary as a toast. The
    // toast is shown even when the page has gone meanwhile.
    QCoro::Task<> performSync();
    // What a pull would bring; the sheet opens through the manager's request.
    QCoro::Task<> loadPreview();

    // The four lines of the last-sync section; none where there is nothing to say.
    std::optional<SyncResult> lastResult() const;
    std::optional<QString> lastSyncLine() const;
    std::optional<QString> retryLine() const;
    std::optional<QString> queueLine() const;
    // "Retry in <s>s (<n> consecutive failures)": 5 s doubled per failure
    // after the first, capped at `cap`. None below one failure.
    static std::optional<QString> retryLine(int failures, std::chrono::seconds cap);

    // The whole stored conflict log, oldest first.
    QList<SyncConflict> conflictLog() const;
    // Its last ten, newest first.
    static QList<SyncConflict> recentConflicts(const QList<SyncConflict>& log);
    // The record as the user knows it and who won, in the interface
    // language: "Item “Bolt M6” — server wins".
    QString conflictLine(const SyncConflict& entry) const;
    // The fields both sides changed, each with both values ("name: “Bolt”
    // here, “Bolt M4” on the server"); empty when the entry names none.
    static QString conflictFieldsLine(const SyncConflict& entry);
    // The server's cloud where the server won, else this computer.
    static QString conflictSymbol(const SyncConflict& entry);
    // Removes the stored log; false, with "Save failed: …" shown, when the
    // settings could not be written.
    bool clearConflictHistory();

    // The manager's requests for a sheet, each taken over once and lowered.
    // The preview the page is to show, once requested.
    std::optional<CloudPullPreview> takePreviewRequest();
    // A raised conflict request, whenever it was raised: true when
    // conflicts wait for the user.
    bool takeConflictRequest();
    // A raised preview request the page did not see happen: lowered
    // without a sheet, so the next one is a change again.
    void dropStalePreviewRequest();
    // The preview sheet's confirm: a run when the preview holds items.
    void confirmPreview(const CloudPullPreview& preview);

    ModelContext& context() const { return m_context; }
    const Services& services() const { return m_services; }

Q_SIGNALS:
    // Anything the page shows may have changed.
    void changed();
    // The manager asked for a sheet.
    void previewRequested();
    void conflictsRequested();

private:
    friend struct CloudSyncTasks;
    // Writes through at once; a failure shows "Save failed: …".
    bool stored(bool written);
    void finishConnectionTest(const QString& result);
    void restartAutoSync();

    ModelContext& m_context;
    Services m_services;
    bool m_enabled;
    bool m_autoSyncEnabled;
    int m_autoSyncFrequency;
    bool m_testingConnection = false;
    std::optional<QString> m_connectionTestResult;
};
