#pragma once

#include "App/PullPreviewImport.h"
#include "App/PullPreviewSheet.h"
#include "Views/Navigation/IntegrationPresence.h"
#include "Views/Navigation/SidebarDestination.h"
#include "Views/Navigation/SyncStatusBarModel.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <optional>

class ContentRouter;
class DestinationSelection;
class ModelContainer;
class QSplitter;
class SidebarView;
class SplashController;
class SplashScreenView;
class SyncManager;
class ToastOverlay;

// What the content view reaches outside itself; tests hand it fakes.
struct ContentViewServices {
    PullPreviewImport::Importer importer = PullPreviewImport::sharedImporter();
    // What each provider's import result becomes: a toast.
    PullPreviewImport::Report importReport = PullPreviewImport::toastReport();
    // Empty: the built-in pull-preview sheet.
    PullPreviewSheetFactory pullPreviewSheet;
    IntegrationPresence integrations = IntegrationPresence::live();
    // Without a model context of its own, cloud sync from the sidebar uses the window's store.
    SyncStatusBarServices syncStatus;
};

// The main window's content when the store opened: the sidebar and the
// chosen area's screen side by side, the splash over them for the first
// moments, the window's toasts, the warnings when cloud sync overwrote local
// edits or left conflicts for the user, the sheet from which a pending pull
// preview is imported, and the offer to merge duplicate built-ins. Each
// window has its own, with its own selection.
class ContentView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDetailMinimumWidth = 500;
    static constexpr int kDetailMinimumHeight = 300;

    explicit ContentView(ModelContainer& container, SplashController* splash = nullptr, QWidget* parent = nullptr,
                         ContentViewServices services = {});

    bool showingSplash() const;
    QWidget* mainLayout() const;
    SidebarView* sidebar() const { return m_sidebar; }
    ContentRouter* router() const { return m_router; }
    DestinationSelection& selection() const { return *m_selection; }
    std::optional<SidebarDestination> selectedDestination() const;
    // The open pull-preview sheet, if any.
    QDialog* pullPreviewSheet() const { return m_pullPreviewSheet; }
    SplashScreenView* splashView() const { return m_splashView; }

Q_SIGNALS:
    // The view came on screen: the entry runs its appear action and launch task.
    void appeared();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDetailColumn(ModelContainer& container);
    void coverWindowWithSplash();
    // Once the splash is gone: the offer to merge duplicate built-ins, when due.
    void offerBuiltInMerge(ModelContainer& container);
    void startWindowTask();
    void fadeOutSplash();
    void followPullPreviewRequest();
    void presentPullPreviewSheet();
    void dismissPullPreviewSheet();
    QString pendingProvider() const;
    void importPullPreview(const QList<ImportPreviewItem>& items);

    ContentViewServices m_services;
    SyncManager& m_syncManager;
    DestinationSelection* m_selection;
    SidebarView* m_sidebar;
    ContentRouter* m_router = nullptr;
    QSplitter* m_splitter;
    SplashScreenView* m_splashView;
    SplashController* m_splash;
    ToastOverlay* m_toastOverlay;
    QPointer<QDialog> m_pullPreviewSheet;
    bool m_hasAppeared = false;
};
