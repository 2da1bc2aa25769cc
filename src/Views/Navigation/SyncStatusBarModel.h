#pragma once

#include "Platform/LocaleFormatter.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Navigation/SyncStatusActions.h"
#include "Views/Navigation/SyncStatusSources.h"
#include "Views/Shared/ToastManager.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>

#include <optional>

class QWidget;

// What the sync status bar reaches; tests hand it their own manager and fakes.
struct SyncStatusBarServices {
    SyncManager* manager = &SyncManager::shared();
    SyncStatusSources sources = SyncStatusSources::live();
    // Empty members are filled by SyncStatusActions::withDefaults().
    SyncStatusActions actions;
    // Where cloud sync reads and writes; the manager's main context when absent.
    ModelContext* modelContext = nullptr;
    ToastManager* toasts = &ToastManager::shared();
};

// The state and actions of the sidebar's sync status bar, without widgets.
// It keeps nothing of its own: every answer is read from the sync manager
// and the sources when asked, and changed() tells the bar to ask again.
class SyncStatusBarModel : public QObject {
    Q_OBJECT

public:
    struct Provider {
        const char* key;
        const char* icon;
        const char* label;
    };
    // Google Sheets, Square, Shopify: the order of rows and of "Push All".
    static const QList<Provider>& providers();

    // First that holds: a run goes, nobody signed in, offline, conflicts
    // wait for the user, never synced, synced, paused by its time budget
    // with changes left, synced with changes the server refused, failed.
    enum class CloudState { Syncing, SignedOut, Offline, Conflicts, NoResult, Synced, Paused, Refused, Failed };

    explicit SyncStatusBarModel(SyncStatusBarServices services = {},
                                const LocaleFormatter& formatter = LocaleFormatter::shared(),
                                QObject* parent = nullptr);

    SyncManager& manager() const { return m_manager; }

    // While true the top line shows progress, otherwise the time of the last sync.
    bool isSyncing() const { return m_manager.isSyncing(); }
    double progress() const { return m_manager.syncProgress(); }
    // The step under way, "Syncing..." when the run names none.
    QString stepText() const;
    const std::optional<QString>& itemName() const { return m_manager.syncCurrentItemName(); }
    // The item's picture when its data decodes as an image.
    const std::optional<QImage>& itemPicture() const { return m_itemPicture; }
    // A symbol in its place: an item without a usable picture.
    bool showsPlaceholderPicture() const { return !m_itemPicture && itemName(); }

    // When the last attempt of any kind finished, failed ones included.
    std::optional<QDateTime> mostRecentSyncTime() const;
    // That time relative to now in the interface language, or "Not synced".
    QString timeText() const;

    // The keys of the connected providers, in row order.
    QStringList connectedProviders() const;
    bool showsCloudRow() const { return m_services.sources.cloudSyncEnabled(); }
    CloudState cloudState() const;
    // The cloud row's word for its state, with the number of conflicts or
    // refused changes where it has one ("2 conflicts", "1 refused").
    QString cloudLabel() const;
    // How far a paused cloud run got, then the refused changes of the last
    // cloud run, one a line; empty without either.
    QString cloudDetails() const;
    bool pillsEnabled() const { return !isSyncing(); }
    // Cloud sync needs someone signed in: until then the cloud row offers
    // no pill, only the words that say so.
    bool offersCloudSync() const { return m_services.sources.isSignedIn(); }
    qsizetype pendingConflictCount() const;
    // The conflict sheet can be opened from the bar.
    bool showsResolve() const { return pendingConflictCount() > 0; }
    void resolveConflicts(QWidget* parent) const;

    // Each action runs to its end on its own, should the bar close meanwhile;
    // the task is handed back only so that a caller may wait for it. "Push
    // All" and "Pull All" with no provider connected say so by a toast.
    QCoro::Task<> pushAll();
    QCoro::Task<> pullAll();
    QCoro::Task<> triggerSync(SyncDirection direction, const QString& provider);
    QCoro::Task<> syncCloud();

public Q_SLOTS:
    // Asks the bar to recompute: a source without a signal of its own changed.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    void decodeItemPicture();
    // False, with the toast saying why, when no provider is connected.
    bool anyProviderConnected() const;

    SyncManager& m_manager;
    SyncStatusBarServices m_services;
    const LocaleFormatter& m_formatter;
    std::optional<QImage> m_itemPicture;
};
