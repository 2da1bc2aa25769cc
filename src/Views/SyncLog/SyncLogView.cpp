/*
 * Shows the sync log page: a header with a refresh button, a bar of filter pills and a stack that
 * holds the loading, error and empty states and the list. Clicks go to the model, and its signals
 * come back to refreshState, refreshPills and onExpandedChanged, which bring the widgets in line
 * with it. Texts and theme colours are set apart from the building, in retranslate and
 * refreshSymbols, so a change of language or palette can run them again. Opening and closing an
 * entry is animated here, but the heights on the way are kept in the delegate, which measures and
 * draws by them.
 */
#include "Views/SyncLog/SyncLogView.h"

#include "Platform/Color.h"
#include "Services/Sync/APISyncService.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Navigation/SidebarDestination.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/LimitedWidthFrame.h"
#include "Views/Shared/PageHeader.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/UnitChoices.h"
#include "Views/Shared/VariableHeightListView.h"
#include "Views/SyncLog/SyncLogModel.h"
#include "Views/SyncLog/SyncLogRow.h"
#include "Views/SyncLog/SyncLogRowDelegate.h"
#include "Views/SyncLog/SyncLogRows.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int kSyncLogMargin = 16;
constexpr int kHeaderBottom = 12;
constexpr int kFilterBottom = 8;
constexpr int kPillSpacing = 6;
constexpr int kPillInsetX = 10;
constexpr int kPillInsetY = 4;
constexpr int kPillDividerHeight = 16;
constexpr int kStateSpacing = 8;
// As wide as the shared empty states let their messages be.
constexpr int kStateTextWidth = EmptyStateView::kMessageWidth;
constexpr int kStateSymbolSize = 28;
// At 30 degrees every 80 ms a full turn takes 12 steps, or 960 ms.
constexpr int kSpinnerStep = 30;
constexpr int kSpinnerIntervalMs = 80;
constexpr int kRowMoveMs = 200;

// Ease in and out: the cubic Bézier curve through (0.42, 0) and (0.58, 1).
QEasingCurve rowMoveEasing()
{
    // The curve starts at (0, 0) by itself; the last point given is its end, which has to be (1,
    // 1). It is symmetric, so half the time gives half the way.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

QString cssColor(const QColor& color)
{
    // The alpha is written as a fraction with a decimal point in every locale: opaque red gives
    // "rgba(255, 0, 0, 1.000)".
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'f', 3);
}

QFont pillFont(bool active)
{
    return AppTheme::fontOfSize(11, active ? QFont::Bold : QFont::Medium);
}

// Stacks the items in the middle of the space: the equal stretches above and below share what is
// left over. Word wrap must be set on a label before it is passed in, because it is looked up here
// only once.
QWidget* centredColumn(QWidget* parent, const QList<QWidget*>& items)
{
    auto* state = new QWidget(parent);
    auto* column = new QVBoxLayout(state);
    column->setSpacing(kStateSpacing);
    column->addStretch(1);
    for (QWidget* item : items) {
        // A wrapped text keeps all its lines only inside a frame that
        // gives it a width and the height that width needs.
        auto* label = qobject_cast<QLabel*>(item);
        if (label && label->wordWrap())
            item = new LimitedWidthFrame(kStateTextWidth, label, state);
        column->addWidget(item, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return state;
}

}

SyncLogView::SyncLogView(ModelContext& context, QWidget* parent)
    : SyncLogView(context, APISyncService::shared(), parent)
{
}

// The order matters. The stack must exist before the states and the list are built, as they take
// it as their parent, and the four calls at the end need the widgets, the delegate and the spinner
// timer in place. The model is a child of the view and is created before the body runs, so the
// pills and the list can connect to it.
SyncLogView::SyncLogView(ModelContext& context, APISyncService& sync, QWidget* parent)
    : QWidget(parent), m_model(new SyncLogModel(sync, this))
{
    setObjectName(QStringLiteral("syncLogView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader(context));
    column->addWidget(buildFilterBar());
    column->addWidget(new Divider(this));
    m_content = new QStackedWidget(this);
    m_content->addWidget(buildLoadingState());
    m_content->addWidget(buildErrorState());
    m_content->addWidget(buildEmptyState());
    buildList();
    column->addWidget(m_content, 1);

    m_rowAnimation = new QVariantAnimation(this);
    m_rowAnimation->setDuration(kRowMoveMs);
    m_rowAnimation->setStartValue(0.0);
    m_rowAnimation->setEndValue(1.0);
    m_rowAnimation->setEasingCurve(rowMoveEasing());
    connect(m_rowAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& progress) { moveRows(progress.toDouble()); });
    // The end is applied here too, so the rows reach their resting heights even if the last value
    // falls short of 1. When the value 1 has come already, the moves are cleared and this call
    // changes no row.
    connect(m_rowAnimation, &QVariantAnimation::finished, this, [this] { moveRows(1.0); });
    m_spinner = new QTimer(this);
    m_spinner->setInterval(kSpinnerIntervalMs);
    connect(m_spinner, &QTimer::timeout, this, &SyncLogView::turnSpinner);
    connect(m_refresh, &QPushButton::clicked, m_model, &SyncLogModel::refresh);
    connect(m_model, &SyncLogModel::stateChanged, this, &SyncLogView::refreshState);
    // Restyling the pills is slow: only a filter change touches them.
    connect(m_model, &SyncLogModel::filtersChanged, this, &SyncLogView::refreshPills);
    connect(m_model, &SyncLogModel::expandedChanged, this, &SyncLogView::onExpandedChanged);
    retranslate();
    refreshSymbols();
    refreshPills();
    refreshState();
}

// The name shown on an integration's pill. The match is exact and case-sensitive, and an
// identifier not listed here is shown with its words capitalized, so a new one gets a readable
// label without a change.
QString SyncLogView::integrationLabel(const QString& integration)
{
    if (integration == u"cloud")
        return QStringLiteral("Cloud");
    if (integration == u"google")
        return QStringLiteral("Sheets");
    if (integration == u"square")
        return QStringLiteral("Square");
    if (integration == u"shopify")
        return QStringLiteral("Shopify");
    return UnitChoices::capitalizedWords(integration);
}

// The colour of an integration's pill when it is lit, matched as exactly as in integrationLabel.
// An identifier not listed takes the theme's accent, as the "All" and device pills do.
QColor SyncLogView::integrationColor(const QString& integration)
{
    if (integration == u"cloud")
        return Color::fromHex(u"6366F1");
    if (integration == u"google")
        return Color::fromHex(u"34A853");
    if (integration == u"square")
        return Color::fromHex(u"3B82F6");
    if (integration == u"shopify")
        return Color::fromHex(u"96BF48");
    return AppTheme::accent();
}

// The title and the button are left without text, and the button without an icon: retranslate and
// refreshSymbols fill them in at the end of the constructor.
QWidget* SyncLogView::buildHeader(ModelContext& context)
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(kSyncLogMargin, kSyncLogMargin, kSyncLogMargin, kHeaderBottom);
    m_header = new PageHeader(QString(), context, header);
    m_refresh = new QPushButton(header);
    m_refresh->setObjectName(QStringLiteral("syncLogRefresh"));
    m_refresh->setFlat(true);
    m_refresh->setFont(AppTheme::fontOfSize(13, QFont::Medium));
    row->addWidget(m_header, 0, Qt::AlignBottom);
    row->addStretch(1);
    row->addWidget(m_refresh, 0, Qt::AlignBottom);
    return header;
}

// Puts the pills in one row: "All", then the integrations, then the device types, with a divider
// between the groups. The row sits in a scroll area with hidden bars, so a narrow window cuts the
// pills off instead of forcing the page wider.
QWidget* SyncLogView::buildFilterBar()
{
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("syncLogFilterBar"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->viewport()->setAutoFillBackground(false);
    auto* bar = new QWidget(scroller);
    bar->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(kSyncLogMargin, 0, kSyncLogMargin, kFilterBottom);
    row->setSpacing(kPillSpacing);
    const auto addDivider = [this, bar, row] {
        auto* divider = new QWidget(bar);
        // refreshSymbols finds the dividers by this name to colour them, so the two places must
        // use the same one.
        divider->setObjectName(QStringLiteral("syncLogPillDivider"));
        divider->setFixedSize(1, kPillDividerHeight);
        divider->setAutoFillBackground(true);
        row->addWidget(divider, 0, Qt::AlignVCenter);
    };
    // The empty value keeps this pill out of m_pills, so it is held in a member of its own; its
    // text comes from retranslate.
    m_allPill = addPill(*row, QString(), QString(), AppTheme::accent());
    connect(m_allPill, &QToolButton::clicked, m_model, &SyncLogModel::showAll);
    addDivider();
    for (const QString& integration : SyncLogModel::integrationOptions()) {
        QToolButton* pill = addPill(*row, integration, integrationLabel(integration), integrationColor(integration));
        // The identifier is captured by copy, because the click comes long after the loop variable
        // is gone.
        connect(pill, &QToolButton::clicked, m_model, [this, integration] { m_model->toggleIntegration(integration); });
    }
    addDivider();
    for (const QString& deviceType : SyncLogModel::deviceTypeOptions()) {
        QToolButton* pill = addPill(*row, deviceType, deviceType, AppTheme::accent());
        connect(pill, &QToolButton::clicked, m_model, [this, deviceType] { m_model->toggleDeviceType(deviceType); });
    }
    // The stretch takes the spare width, so the pills stay together on the left.
    row->addStretch(1);
    scroller->setWidget(bar);
    scroller->setFixedHeight(bar->sizeHint().height());
    return scroller;
}

// Adds one pill to the row and records it for later restyling. `value` is the filter value
// refreshPills looks the pill up by, and values must differ between integrations and device types,
// as both share one map. `color` is used for the lit state only.
QToolButton* SyncLogView::addPill(QLayout& row, const QString& value, const QString& text, const QColor& color)
{
    auto* pill = new QToolButton(row.parentWidget());
    pill->setObjectName(QStringLiteral("syncLogPill"));
    pill->setCheckable(true);
    pill->setAutoRaise(true);
    pill->setCursor(Qt::PointingHandCursor);
    pill->setText(text);
    pill->setFont(pillFont(false));
    row.addWidget(pill);
    if (!value.isEmpty())
        m_pills.insert(value, pill);
    // Every pill is recorded here, "All" included, since refreshSymbols styles them all from this
    // map.
    m_pillColors.insert(pill, color);
    return pill;
}

QWidget* SyncLogView::buildLoadingState()
{
    m_loadingState = new QWidget(m_content);
    m_loadingState->setObjectName(QStringLiteral("syncLogLoading"));
    auto* row = new QHBoxLayout(m_loadingState);
    m_loadingText =
        ThemedLabel::make(QString(), AppTheme::fontOfSize(13), ThemedText::Level::Tertiary, m_loadingState);
    row->addStretch(1);
    row->addWidget(BusyIndicator::make(QString(), kStateSymbolSize * 2, m_loadingState));
    row->addWidget(m_loadingText);
    row->addStretch(1);
    return m_loadingState;
}

// The message is empty until refreshState puts the model's error in it.
QWidget* SyncLogView::buildErrorState()
{
    m_errorSymbol = new QLabel(m_content);
    m_errorText = ThemedLabel::make(QString(), AppTheme::fontOfSize(13), ThemedText::Level::Secondary, m_content);
    m_errorText->setObjectName(QStringLiteral("syncLogErrorText"));
    m_errorText->setAlignment(Qt::AlignCenter);
    // This must come before centredColumn, which gives a width-limited frame only to labels that
    // already wrap.
    m_errorText->setWordWrap(true);
    m_errorState = centredColumn(m_content, {m_errorSymbol, m_errorText});
    m_errorState->setObjectName(QStringLiteral("syncLogError"));
    return m_errorState;
}

QWidget* SyncLogView::buildEmptyState()
{
    m_emptySymbol = new QLabel(m_content);
    m_emptyTitle =
        ThemedLabel::make(QString(), AppTheme::fontOfSize(14, QFont::Medium), ThemedText::Level::Secondary, m_content);
    m_emptyMessage = ThemedLabel::make(QString(), AppTheme::fontOfSize(12), ThemedText::Level::Tertiary, m_content);
    m_emptyState = centredColumn(m_content, {m_emptySymbol, m_emptyTitle, m_emptyMessage});
    m_emptyState->setObjectName(QStringLiteral("syncLogEmpty"));
    return m_emptyState;
}

// Sets up the list on the model's rows. The delegate is made after the list, because it keeps a
// reference to it and reads the width of its viewport to measure open entries.
void SyncLogView::buildList()
{
    // Only rows that changed are measured: a long list grows a page at a time.
    m_list = new VariableHeightListView(m_content);
    m_list->setObjectName(QStringLiteral("syncLogList"));
    m_delegate = new SyncLogRowDelegate(*m_model, *m_list, this);
    m_list->setModel(&m_model->rows());
    m_list->setItemDelegate(m_delegate);
    // Clicks are handled by the delegate's editorEvent, which Qt calls even with the edit triggers
    // off, so neither selection nor editing is needed for them.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setAutoFillBackground(false);
    m_list->viewport()->setAutoFillBackground(false);
    // One step of the scroll bar is 8 * 4 = 32.
    m_list->verticalScrollBar()->setSingleStep(SyncLogRow::kPadding * 4);
    m_content->addWidget(m_list);
}

QString SyncLogView::title() const
{
    return m_header->title();
}

QWidget* SyncLogView::currentContent() const
{
    return m_content->currentWidget();
}

// The rectangle is in viewport coordinates, insets and gap included, so it can go straight to an
// update of the viewport.
QRect SyncLogView::rowRect(int row) const
{
    return m_list->visualRect(m_model->rows().index(row));
}

void SyncLogView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first load waits until the page is shown; coming back to it later keeps the list as it
    // was, and new entries then need a refresh.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_model->refresh();
    }
}

void SyncLogView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::PaletteChange) {
        refreshSymbols();
    } else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The closed heights are measured before the layout, which would otherwise work with those
        // of the old font.
        m_delegate->refreshMetrics();
        m_list->doItemsLayout();
    }
}

void SyncLogView::retranslate()
{
    m_header->setTitle(SidebarDestinations::title(SidebarDestination::SyncLog));
    m_refresh->setText(tr("Refresh"));
    // The other pills name integrations and devices as the backend does; "All" is a word of the interface.
    m_allPill->setText(tr("All"));
    m_loadingText->setText(tr("Loading sync history..."));
    m_emptyTitle->setText(tr("No sync history yet"));
    m_emptyMessage->setText(tr("Sync events will appear here as they occur"));
    // The rows hold no translated text: it is looked up when they are drawn, so a repaint is
    // enough to change the language.
    m_list->viewport()->update();
}

// Sets again whatever has a theme colour fixed in it: the icons are finished images and the style
// sheets contain colours as text, so neither follows a new palette by itself.
void SyncLogView::refreshSymbols()
{
    m_refresh->setIcon(SymbolImage::icon(QStringLiteral("arrow.clockwise"), AppTheme::textPrimary().resolved(*this)));
    const qreal ratio = devicePixelRatioF();
    m_errorSymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle"), AppTheme::danger(),
                                                 kStateSymbolSize, ratio));
    m_emptySymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("clock.arrow.2.circlepath"),
                                                 AppTheme::textTertiary().resolved(*this), kStateSymbolSize, ratio));
    const QString divider =
        QStringLiteral("background-color: %1;").arg(cssColor(AppTheme::border().resolved(*this)));
    for (QWidget* line : findChildren<QWidget*>(QStringLiteral("syncLogPillDivider")))
        line->setStyleSheet(divider);
    // Half the pill's height makes its ends round: text 14 high gives (14 + 2 * 4) / 2 = 11. The
    // bold font is the one measured.
    const int radius = (QFontMetrics(pillFont(true)).height() + 2 * kPillInsetY) / 2;
    const QColor idleInk = AppTheme::textTertiary().resolved(*this);
    const QColor idleFill = AppTheme::withOpacity(AppTheme::surfaceElevated().resolved(*this), 0.5);
    // Idle pills look alike, with dim text on a half-transparent surface. A lit one takes its own
    // colour for the text and the same colour at 0.15 opacity for the fill.
    for (auto pill = m_pillColors.cbegin(); pill != m_pillColors.cend(); ++pill) {
        pill.key()->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: %1px; padding: %2px %3px;"
                                                 " color: %4; background-color: %5; }"
                                                 " QToolButton:checked { color: %6; background-color: %7; }")
                                      .arg(radius)
                                      .arg(kPillInsetY)
                                      .arg(kPillInsetX)
                                      .arg(cssColor(idleInk), cssColor(idleFill), cssColor(pill.value()),
                                           cssColor(AppTheme::withOpacity(pill.value(), 0.15))));
    }
}

// Lights the pills that match the model's filters. A click flips a checkable button by itself, so
// the model's answer is written back here and decides what is lit. An integration and a device
// type can be lit together, as they are two separate filters.
void SyncLogView::refreshPills()
{
    // A new font restyles the pill, so only the pills that turn get one.
    const auto mark = [](QToolButton* pill, bool active) {
        // setChecked does not emit clicked, so this does not reach the model as another filter
        // change.
        pill->setChecked(active);
        // QFont counts a weight as bold only above Medium, so this comparison tells the two pill
        // fonts apart.
        if (pill->font().bold() != active)
            pill->setFont(pillFont(active));
    };
    // "All" is lit only while neither filter is set.
    mark(m_allPill, !m_model->integrationFilter() && !m_model->deviceTypeFilter());
    for (const QString& integration : SyncLogModel::integrationOptions())
        mark(m_pills.value(integration), m_model->integrationFilter() == integration);
    for (const QString& deviceType : SyncLogModel::deviceTypeOptions())
        mark(m_pills.value(deviceType), m_model->deviceTypeFilter() == deviceType);
}

// Brings the page in line with the model: the refresh button, the error text, the visible state
// and the footer's spinner. It works from the model's current values alone, so it may be called at
// any time after construction, however often.
void SyncLogView::refreshState()
{
    const bool loading = m_model->isLoading();
    m_refresh->setEnabled(!loading);
    m_errorText->setText(m_model->errorMessage().value_or(QString()));
    switch (m_model->content()) {
    case SyncLogModel::Content::Loading:
        m_content->setCurrentWidget(m_loadingState);
        break;
    case SyncLogModel::Content::Error:
        m_content->setCurrentWidget(m_errorState);
        break;
    case SyncLogModel::Content::Empty:
        m_content->setCurrentWidget(m_emptyState);
        break;
    case SyncLogModel::Content::List:
        m_content->setCurrentWidget(m_list);
        break;
    }
    // The spinner is part of the footer, so the timer runs only while a load is on and that row
    // exists; a first load without the footer has the loading state instead.
    const bool spinning = loading && m_model->rows().footerShown();
    // Starting a running timer would begin its interval again, and frequent state changes could
    // then hold the spinner still.
    if (spinning != m_spinner->isActive()) {
        if (spinning)
            m_spinner->start();
        else
            m_spinner->stop();
    }
    // The footer's count and progress follow the state.
    if (m_model->rows().footerShown())
        m_list->viewport()->update(rowRect(m_model->rows().rowCount() - 1));
}

// Starts the move of the entries a click affects: the one that closes, the one that opens and
// those still on their way. The model has already switched when this runs, so `previous` is needed
// to know what was open before. Either id may be empty: opening the first entry has no previous
// one, and closing the open one leaves no new one.
void SyncLogView::onExpandedChanged(const std::optional<QUuid>& previous)
{
    // Each entry moves from the height it is drawn at now: one still moving
    // from an earlier click goes on from where it is.
    QList<QUuid> moving;
    for (const RowMove& move : std::as_const(m_rowMoves))
        moving.append(move.id);
    // An entry that is still moving and is clicked again is in the list already; a second move for
    // it would compete with the first.
    for (const std::optional<QUuid>& id : {previous, m_model->expandedId()}) {
        if (id && !moving.contains(*id))
            moving.append(*id);
    }
    QList<RowMove> moves;
    for (const QUuid& id : std::as_const(moving)) {
        const SyncLogEntryDTO* entry = m_model->rows().entryAt(m_model->rows().rowOf(id));
        // rowOf gives -1 for an entry that has left the list, and entryAt then gives null, so
        // there is nothing to move.
        if (!entry)
            continue;
        const bool open = m_model->expandedId() == id;
        // An entry at rest starts from its full open or closed height. If a row going from 40 to
        // 200 is clicked again at 120, its new move runs from 120 back to 40.
        const int from = m_delegate->movingHeight(id).value_or(m_delegate->entryHeight(*entry, id == previous));
        moves.append({id, from, m_delegate->entryHeight(*entry, open)});
    }
    // Stopping by hand does not emit finished, so the old moves are not taken to their end before
    // they are replaced.
    m_rowAnimation->stop();
    m_rowMoves = moves;
    // The starting heights are put in place at once; otherwise a repaint before the first step
    // could show an entry that is new to the move at its final height.
    moveRows(0.0);
    m_rowAnimation->start();
}

// Sets the rows to where they are at `progress`, from 0 to 1. The heights go to the delegate first
// and only then is the list told to measure the rows, because it asks the delegate for them. At 1
// the delegate is left without moving heights, so each row falls back to the resting height of its
// open or closed state.
void SyncLogView::moveRows(double progress)
{
    const bool done = progress >= 1.0;
    m_delegate->clearMoving();
    for (const RowMove& move : std::as_const(m_rowMoves)) {
        // From 40 to 200, a progress of 0.25 gives 40 + 160 * 0.25 = 80; from 200 to 40 it gives
        // 200 - 40 = 160.
        if (!done)
            m_delegate->setMovingHeight(move.id, move.from + qRound((move.to - move.from) * progress));
    }
    for (const RowMove& move : std::as_const(m_rowMoves)) {
        const int row = m_model->rows().rowOf(move.id);
        // The list may have been cleared during the move, and then there is no row to measure.
        if (row >= 0)
            m_list->updateRowHeight(m_model->rows().index(row));
    }
    // This comes last, since the loop above still needs the moves for the final measuring.
    if (done)
        m_rowMoves.clear();
}

// Moves the spinner on by one step and repaints only the last row. That row is the footer, because
// refreshState lets the timer run only while the footer is shown.
void SyncLogView::turnSpinner()
{
    m_spinnerAngle = (m_spinnerAngle + kSpinnerStep) % 360;
    m_delegate->setSpinnerAngle(m_spinnerAngle);
    m_list->viewport()->update(rowRect(m_model->rows().rowCount() - 1));
}
