#include "App/Quenbridge_AppApp.h"

#include "App/ContentView.h"
#include "App/DefaultDataSeeding.h"
#include "App/InventoryMenu.h"
#include "App/MainWindow.h"
#include "Models/AppSchema.h"
#include "Models/QBWorkOrder.h"
#include "Platform/SingleInstance.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/StepWait.h"
#include "Platform/SoftwareUpdater.h"
#include "Services/AnnouncementService.h"
#include "Services/Backup/BackupService.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/DeviceIdentifier.h"
#include "Services/Integrations/IntegrationService.h"
#include "Services/SaveFailure.h"
#include "Services/Account/KeychainService.h"
#include "Services/Account/SupabaseAuthService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Services/Sync/SyncQueue.h"
#include "Views/Shared/DatabaseErrorView.h"
#include "Views/Shared/ToastManager.h"

#include <QLoggingCategory>
#include <QMenuBar>
#include <QTimer>

Q_LOGGING_CATEGORY(lcApp, "com.marrowindgear.quenbridge.App")

namespace {

// Says once when the first window has painted: a start, as the user sees
// it, lasts until then.
class FirstWindowPaintNote : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            qCInfo(lcApp) << "Main window painted";
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}

Quenbridge_AppApp::ContainerResult Quenbridge_AppApp::createModelContainer(const QString& storePath)
{
    auto onDisk = ModelContainer::open(appSchema(), StoreConfiguration::onDisk(storePath));
    if (onDisk)
        return {std::move(onDisk).value(), std::nullopt};
    const QString firstFailure = onDisk.error().message;
    qCCritical(lcApp) << "Could not open database:" << firstFailure;
    auto inMemory = ModelContainer::open(appSchema(), StoreConfiguration::memoryOnly());
    if (!inMemory) {
        qFatal("Could not create even an in-memory ModelContainer: %s", qUtf8Printable(firstFailure));
    }
    return {std::move(inMemory).value(), QStringLiteral("Could not open database: ") + firstFailure};
}

Quenbridge_AppApp::Quenbridge_AppApp(const QString& storePath)
    : m_updater(std::make_unique<SoftwareUpdater>())
{
    auto created = createModelContainer(storePath);
    m_container = std::move(created.container);
    m_containerError = std::move(created.error);
    m_container->setDamageHandler([this](const QString& message) {
        // Not at once: the read that found the damage may run inside the
        // content view that is about to be replaced.
        QMetaObject::invokeMethod(this, [this, message] { showDamage(message); }, Qt::QueuedConnection);
    });
    connect(&m_container->mainContext(), &ModelContext::autosaveFailed, this,
            &Quenbridge_AppApp::reportAutosaveFailure);
    // Before any window: the keyring is asked for the key once, here, and
    // stored tokens are loaded before any screen or service needs them.
    KeychainService::shared().warmCache();
    QBWorkOrder::setMachineMark(DeviceIdentifier::shortMark());
    ConnectivityService::shared().start();
    connect(&IntegrationService::shared(), &IntegrationService::successToast, this,
            [](const QString& message, const QString& icon) {
                ToastManager::shared().show(message, icon, ToastStyle::Success);
            });
}

Quenbridge_AppApp::~Quenbridge_AppApp()
{
    for (const QPointer<MainWindow>& window : std::as_const(m_windows))
        delete window.data();
}

MainWindow* Quenbridge_AppApp::openWindow()
{
    QWidget* content = nullptr;
    if (m_containerError) {
        content = new DatabaseErrorView(*m_containerError);
    } else {
        auto* view = new ContentView(*m_container);
        connect(view, &ContentView::appeared, this, [this] {
            contentAppeared();
            launchTask();
        });
        content = view;
    }
    auto* window = new MainWindow(content, *m_updater, WindowCommands{[this] { openWindow(); }});
    window->menuBar()->addMenu(new InventoryMenu(window, m_containerError ? nullptr : &m_container->mainContext()));
    connect(window, &MainWindow::activated, this, [this, window] {
        m_windows.removeAll(window);
        m_windows.append(window);
    });
    if (m_windows.isEmpty())
        window->installEventFilter(new FirstWindowPaintNote(window));
    m_windows.append(window);
    window->show();
    qCInfo(lcApp) << "Main window shown";
    return window;
}

void Quenbridge_AppApp::showDamage(const QString& message)
{
    if (m_containerError)
        return;
    // A save waiting in steps may have been started by the content about to
    // be replaced: it is replaced once the wait is over.
    if (StepWait::isWaiting()) {
        QTimer::singleShot(StepWait::kStep, this, [this, message] { showDamage(message); });
        return;
    }
    m_containerError = QStringLiteral("Could not open database: ") + message;
    for (const QPointer<MainWindow>& window : std::as_const(m_windows)) {
        if (window)
            window->setCentralWidget(new DatabaseErrorView(*m_containerError));
    }
}

void Quenbridge_AppApp::reportAutosaveFailure(const QString& message)
{
    ToastManager::shared().show(SaveFailure::message(message), QStringLiteral("xmark.circle.fill"),
                                ToastStyle::Error);
}

MainWindow* Quenbridge_AppApp::frontWindow() const
{
    for (auto it = m_windows.crbegin(); it != m_windows.crend(); ++it) {
        // A closed window lingers, hidden, until its deletion runs.
        if (*it && (*it)->isVisible())
            return *it;
    }
    return nullptr;
}

void Quenbridge_AppApp::bringWindowToFront()
{
    MainWindow* window = frontWindow();
    if (!window)
        window = openWindow();
    window->bringToFront();
}

void Quenbridge_AppApp::handleUrl(const QUrl& url)
{
    IntegrationService::shared().handleCallback(url);
}

void Quenbridge_AppApp::listenForLaterLaunches(SingleInstance& instance)
{
    connect(&instance, &SingleInstance::handOverReceived, this, &Quenbridge_AppApp::bringWindowToFront);
    connect(&instance, &SingleInstance::urlReceived, this, &Quenbridge_AppApp::handleUrl);
}

void Quenbridge_AppApp::contentAppeared()
{
    ModelContainer* container = m_container.get();
    BackupService::shared().setModelContainer(container);
    BackupService::shared().startAutoBackupTimer();
    IntegrationService::shared().setModelContainer(container);
    SyncManager::shared().setModelContainer(container);
    SyncQueue::shared().configure(container);
    seedDefaultsIfNeeded(container->mainContext());
    // Said at once, not left for the first save to find out.
    if (container->isReadOnly()) {
        ToastManager::shared().show(
            tr("This store is open read-only: its file or its folder cannot be written, so no change is saved."),
            QStringLiteral("exclamationmark.triangle.fill"), ToastStyle::Warning);
    }
}

void Quenbridge_AppApp::launchTask()
{
    // An expired stored session is refreshed now, not at the first backend call.
    SupabaseAuthService::shared().resumeSession();
    AnnouncementService::shared().startAutoRefresh();
    SyncManager::shared().restartAutoSyncIfNeeded(m_container->mainContext());
}
