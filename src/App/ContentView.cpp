/*
 * Puts the window's content together and ties it to the sync manager, the notification centre and
 * the splash. The sidebar and the router share one selection, which is how a choice in one reaches
 * the other. The first show event covers the window with the splash, starts the window's work and
 * then emits appeared. The pull-preview sheet follows a flag in the sync manager: raising it opens
 * the sheet, lowering it closes the sheet, and a sheet that closes by itself lowers the flag.
 */
#include "App/ContentView.h"

#include "App/SplashController.h"
#include "App/SyncConflictToast.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Store/ModelContainer.h"
#include "Services/Printing/PrintServerService.h"
#include "Services/Sync/APISyncService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Theme/AppTheme.h"
#include "Views/Navigation/ContentRouter.h"
#include "Views/Navigation/DestinationSelection.h"
#include "Views/Navigation/SidebarView.h"
#include "Views/Shared/BuiltInMergeOffer.h"
#include "Views/Shared/BuiltInMergeOfferAlert.h"
#include "Views/Shared/SplashScreenView.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/ToastOverlay.h"

#include <QDialog>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMessageBox>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The line between the columns, in the theme's border colour.
class ColumnDivider : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), AppTheme::border().resolved(*this)); }
};

// QSplitter makes its handles through createHandle, so overriding it is what puts the themed
// divider in place.
class ColumnSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override { return new ColumnDivider(orientation(), this); }
};

// Only fills a gap: a context the caller already set is kept.
SyncStatusBarServices withModelContext(SyncStatusBarServices services, ModelContext& context)
{
    if (!services.modelContext)
        services.modelContext = &context;
    return services;
}

}

// The initialisers rely on the order of the member declarations: the sidebar reads m_services and
// m_selection, so both must stay declared before it. A splash controller passed in keeps its
// owner, while one made here belongs to this view.
ContentView::ContentView(ModelContainer& container, SplashController* splash, QWidget* parent,
                         ContentViewServices services)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_syncManager(SyncManager::shared())
    , m_selection(new DestinationSelection(SidebarDestination::Dashboard, this))
    , m_sidebar(new SidebarView(*m_selection, m_services.integrations, nullptr,
                                withModelContext(m_services.syncStatus, container.mainContext())))
    , m_splitter(new ColumnSplitter(Qt::Horizontal, this))
    , m_splashView(nullptr)
    , m_splash(splash ? splash
                      : new SplashController(SplashController::kShowMs, SplashController::kFadeMs, this))
    , m_toastOverlay(nullptr)
{
    if (!m_services.pullPreviewSheet)
        m_services.pullPreviewSheet = importPreviewSheetFactory();

    m_splitter->setObjectName(QStringLiteral("mainLayout"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(1);
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(buildDetailColumn(container));
    // Stretch 0 against 1 gives the extra width of a growing window to the detail column, and the
    // sidebar keeps its size.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // The two sizes add up to 1200; QSplitter scales them to the width it really has.
    m_splitter->setSizes({SidebarView::kIdealWidth, 1200 - SidebarView::kIdealWidth});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    // Created after the layout so that they stack above it: the toasts, and above all the splash.
    m_toastOverlay = new ToastOverlay(this);
    m_splashView = new SplashScreenView(this);
    m_splashView->raise();
    connect(m_splash, &SplashController::fadeStarted, this, &ContentView::fadeOutSplash);
    connect(m_splash, &SplashController::finished, m_splashView, &QWidget::hide);
    // Holds the container by address, so the container must still exist when the splash finishes.
    connect(m_splash, &SplashController::finished, this, [this, store = &container] { offerBuiltInMerge(*store); });

    // Every posted notification arrives here, so the name decides; others are ignored.
    connect(&NotificationCenter::shared(), &NotificationCenter::posted, this,
            [](const QString& name, const QVariantMap& userInfo) {
                if (name == QLatin1String(APISyncService::kSyncConflictDetected))
                    SyncConflictToast::show(userInfo, ToastManager::shared());
            });
    connect(&m_syncManager, &SyncManager::showingPullPreviewChanged, this, &ContentView::followPullPreviewRequest);
    // The sheet itself opens from the sidebar's sync status, or on the cloud-sync page.
    connect(&m_syncManager, &SyncManager::showingConflictResolutionChanged, this, [](bool raised) {
        if (raised)
            SyncConflictToast::showWaiting(APISyncService::shared().pendingConflicts().size(), ToastManager::shared());
    });
}

void ContentView::offerBuiltInMerge(ModelContainer& container)
{
    // One offer at a time, whichever window came up first.
    static QPointer<QMessageBox> offered;
    // The pointer clears itself when the alert is destroyed, after which a later window may offer
    // again.
    if (offered)
        return;
    auto* offer = new BuiltInMergeOffer(container);
    if (!offer->isDue()) {
        delete offer;
        return;
    }
    offered = BuiltInMergeOfferAlert::open(window(), offer);
}

// Also sets m_router, which stays null until this has run.
QWidget* ContentView::buildDetailColumn(ModelContainer& container)
{
    auto* detail = new QWidget(this);
    detail->setObjectName(QStringLiteral("detailColumn"));
    detail->setMinimumSize(kDetailMinimumWidth, kDetailMinimumHeight);

    // The announcement banner goes here; it shows nothing while there is no announcement.
    auto* banner = new QWidget(detail);
    banner->setObjectName(QStringLiteral("announcementBannerPlace"));
    banner->hide();

    m_router = new ContentRouter(*m_selection, container.mainContext(), detail);
    auto* column = new QVBoxLayout(detail);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(banner);
    // The router takes all the spare height, and a hidden banner takes none.
    column->addWidget(m_router, 1);
    return detail;
}

bool ContentView::showingSplash() const
{
    return m_splash->showingSplash();
}

QWidget* ContentView::mainLayout() const
{
    return m_splitter;
}

std::optional<SidebarDestination> ContentView::selectedDestination() const
{
    return m_selection->destination();
}

// Show events come again whenever the view is shown anew, so the flag limits the start-up work to
// the first. The splash goes up before the work starts, and appeared comes last.
void ContentView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    coverWindowWithSplash();
    startWindowTask();
    Q_EMIT appeared();
}

void ContentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Applies only while the splash is still a child of this view; once it has moved to the
    // window, eventFilter sizes it.
    if (m_splashView->parentWidget() == this)
        m_splashView->setGeometry(rect());
}

// The splash covers the whole window, menu bar included, so it moves from
// this view to the window once the view is placed in one.
void ContentView::coverWindowWithSplash()
{
    QWidget* host = window();
    // A view that is its own window keeps the splash as its child, and a splash already moved
    // needs no second filter.
    if (host == this || m_splashView->parentWidget() == host)
        return;
    m_splashView->setParent(host);
    m_splashView->setGeometry(host->rect());
    host->installEventFilter(this);
    // Changing the parent hides a widget, so the splash must be shown again, but only if its time
    // is not over yet.
    if (m_splash->showingSplash()) {
        m_splashView->show();
        m_splashView->raise();
    }
}

bool ContentView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_splashView->parentWidget())
        m_splashView->setGeometry(m_splashView->parentWidget()->rect());
    // Passing the event on lets the window handle its own resize too.
    return QWidget::eventFilter(watched, event);
}

void ContentView::startWindowTask()
{
    PrintServerService::shared().start();
    m_splash->start();
    // The signal only reports changes, so a preview requested before this window appeared is
    // picked up here.
    followPullPreviewRequest();
}

// Only animates the opacity; hiding the splash is left to the controller's finished signal. The
// duration comes from the same controller.
void ContentView::fadeOutSplash()
{
    auto* effect = new QGraphicsOpacityEffect(m_splashView);
    m_splashView->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", m_splashView);
    fade->setDuration(m_splash->fadeDuration());
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// Acts on the current state and not on the change, so calling it repeatedly does no harm: both
// branches return early when there is nothing to do.
void ContentView::followPullPreviewRequest()
{
    if (m_syncManager.showingPullPreview())
        presentPullPreviewSheet();
    else
        dismissPullPreviewSheet();
}

void ContentView::presentPullPreviewSheet()
{
    if (m_pullPreviewSheet)
        return;
    // The sheet gets the pending items and reports back through these callbacks: edited items are
    // stored in the manager, an import starts from here, and the last one ends the request.
    PullPreviewSheetRequest request{
        pendingProvider(),
        m_syncManager.pendingPreviewItems(),
        [this](const QList<ImportPreviewItem>& items) { m_syncManager.setPendingPreviewItems(items); },
        [this](const QList<ImportPreviewItem>& items) { importPullPreview(items); },
        [this] { m_syncManager.setShowingPullPreview(false); },
    };
    QDialog* sheet = m_services.pullPreviewSheet(std::move(request), this);
    m_pullPreviewSheet = sheet;
    // However the sheet closes, the request is over.
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        // A sheet that is no longer the current one must not end a request that came after it.
        if (m_pullPreviewSheet != sheet)
            return;
        // Cleared before the flag is lowered, so that the dismissal this may trigger finds no
        // sheet and returns.
        m_pullPreviewSheet = nullptr;
        sheet->deleteLater();
        m_syncManager.setShowingPullPreview(false);
    });
    sheet->open();
}

// An absent provider means a preview of every provider.
QString ContentView::pendingProvider() const
{
    return m_syncManager.pendingPreviewProvider().value_or(QLatin1String(PullPreviewImport::kAllProviders));
}

void ContentView::dismissPullPreviewSheet()
{
    QDialog* sheet = m_pullPreviewSheet;
    if (!sheet)
        return;
    // Forgotten first, so a finished signal from this sheet is ignored.
    m_pullPreviewSheet = nullptr;
    sheet->hide();
    // Deleted later because an import callback may still be running from within the sheet; it
    // lives until control is back in the event loop.
    sheet->deleteLater();
}

void ContentView::importPullPreview(const QList<ImportPreviewItem>& items)
{
    // Lowering the flag closes the sheet through followPullPreviewRequest, so the import runs
    // without it.
    m_syncManager.setShowingPullPreview(false);
    const QString provider = pendingProvider();
    // Runs on by itself, with its own copies, should this window close meanwhile.
    PullPreviewImport::run(m_services.importer, items, provider, m_services.importReport);
}
