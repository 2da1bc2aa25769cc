/*
 * Lays out the sync panel once in the constructor and from then on only rewrites it from the
 * model. Each changed() signal of the model leads to refresh(), which swaps the progress line and
 * the time line, hides rows that do not apply and sets texts, colours and enabled states. Clicks
 * go the other way, from the pills straight into the model's actions. Pictures, symbols and the
 * cloud dot are pixmaps drawn for one palette, so their cached keys are reset when the palette
 * changes.
 */
#include "Views/Navigation/SyncStatusBar.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Navigation/SyncPill.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/RelativeTimeTicker.h"

#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Sizes in points, as the bar's two lines and its rows are drawn.
constexpr qreal kLineFontSize = 10;
constexpr int kPictureSize = 36;
constexpr qreal kRowFontSize = 9;
constexpr qreal kRowSymbolSize = 8;
constexpr int kRowInset = 8;
constexpr int kSyncDotSize = 6;
// The progress bar's resolution: QProgressBar counts in whole steps.
constexpr int kProgressSteps = 1000;

// What the picture frame shows when it holds the placeholder symbol; 0 is an empty frame.
constexpr qint64 kPlaceholderKey = -1;

// These two keys share the pill lookup with the provider keys, so a provider must not be called
// "all" or "cloud".
const QString kAllRow = QStringLiteral("all");
const QString kCloudRow = QStringLiteral("cloud");

// Symbols are drawn at a size in pixels while the fonts are given in points; asking QFontInfo
// yields the pixel size of the font really in use, so a symbol matches the text beside it.
int pixelsOf(qreal points)
{
    return QFontInfo(AppTheme::fontOfSize(points)).pixelSize();
}

// Label may be a QLabel or a class with the same setters, such as ElidedLabel, and the caller gets
// the concrete type back. Plain text is forced because item names and step texts come from data:
// Qt's automatic detection would otherwise render a name holding tags as rich text.
template <typename Label = QLabel>
Label* statusTextLabel(QWidget* parent, const QFont& font, ThemedText::Level level, const char* name)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    ThemedText::apply(label, level);
    return label;
}

// The layout installs itself on the widget through its constructor, so the widget must not have a
// layout yet.
QHBoxLayout* rowOf(QWidget* widget, int spacing, QMargins margins)
{
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(margins);
    row->setSpacing(spacing);
    return row;
}

// The picture scaled to fill a square, cut to the middle, with rounded corners.
QPixmap roundedSquare(const QImage& image, int size, qreal devicePixelRatio)
{
    // Work is done in device pixels so the picture stays sharp: size 36 at a ratio of 2 gives a 72
    // by 72 pixmap.
    const int pixels = qRound(size * devicePixelRatio);
    // Expanding keeps the proportions and lets the longer side overflow: a 400 by 200 image
    // becomes 144 by 72 for a 72 pixel square.
    const QImage filled =
        image.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap pixmap(pixels, pixels);
    // A new QPixmap holds undefined pixels, so without this fill the area outside the rounded
    // corners would show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(0, 0, pixels, pixels), 4 * devicePixelRatio, 4 * devicePixelRatio);
    painter.setClipPath(corners);
    // The offset is zero or negative and centres the overflow: with a width of 144 in 72 pixels it
    // is -36, which cuts 36 pixels from either side.
    painter.drawImage(QPoint((pixels - filled.width()) / 2, (pixels - filled.height()) / 2), filled);
    painter.end();
    // Set only after painting, because the coordinates above are device pixels; a ratio set
    // earlier would make the painter scale them a second time.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap statusDot(const QColor& color, qreal devicePixelRatio)
{
    const int pixels = qRound(kSyncDotSize * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, pixels, pixels));
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// Warning stands for states in which something is left over, danger for being offline or failed.
// The widget is needed because the tertiary text colour depends on the palette it is resolved
// against.
QColor cloudColor(SyncStatusBarModel::CloudState state, const QWidget& widget)
{
    switch (state) {
    case SyncStatusBarModel::CloudState::Syncing:
        return AppTheme::accent();
    case SyncStatusBarModel::CloudState::SignedOut:
    case SyncStatusBarModel::CloudState::NoResult:
        return AppTheme::textTertiary().resolved(widget);
    case SyncStatusBarModel::CloudState::Synced:
        return AppTheme::success();
    case SyncStatusBarModel::CloudState::Conflicts:
    case SyncStatusBarModel::CloudState::Paused:
    case SyncStatusBarModel::CloudState::Refused:
        return AppTheme::warning();
    case SyncStatusBarModel::CloudState::Offline:
    case SyncStatusBarModel::CloudState::Failed:
        break;
    }
    // Offline and Failed break out to here, so the function returns a colour for a value outside
    // the enum too, and the switch can do without a default that would silence the compiler's
    // warning about a missing state.
    return AppTheme::danger();
}

} // namespace

// The model is a child of the bar and goes with it. The order of the body matters: rows and pills
// are built first, since connectActions() looks pills up by key, and refreshSymbols() and
// refresh() come last, since they walk the labels and rows collected on the way.
SyncStatusBar::SyncStatusBar(SyncStatusBarServices services, QWidget* parent)
    : QWidget(parent)
    , m_model(new SyncStatusBarModel(std::move(services), LocaleFormatter::shared(), this))
{
    setObjectName(QStringLiteral("syncStatusBar"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    stack->addWidget(buildProgressLine());
    stack->addWidget(buildTimeLine());

    // Has no text yet; refresh() sets it, so that a change of language reaches it too.
    m_allLabel = statusTextLabel(this, AppTheme::fontOfSize(kRowFontSize, QFont::Bold), ThemedText::Level::Secondary,
                           "syncAllLabel");
    QWidget* allRow = buildRow(kAllRow, QStringLiteral("arrow.triangle.2.circlepath"), m_allLabel);
    // QT_TR_NOOP only marks the caption for translation and leaves it English; addPill()
    // translates it and also uses the English form as the lookup name.
    addPill(allRow, kAllRow, QT_TR_NOOP("Push All"), QStringLiteral("arrow.up"), true);
    addPill(allRow, kAllRow, QT_TR_NOOP("Pull All"), QStringLiteral("arrow.down"), false);
    stack->addWidget(allRow);
    stack->addWidget(new Divider(this, QMargins(kRowInset, 2, kRowInset, 2)));

    // A row is built for every known provider, connected or not. refresh() then shows or hides
    // them, so connecting a provider needs no new widgets.
    for (const SyncStatusBarModel::Provider& provider : SyncStatusBarModel::providers()) {
        const QString key = QString::fromLatin1(provider.key);
        QLabel* title = statusTextLabel(this, AppTheme::fontOfSize(kRowFontSize, QFont::Medium),
                                  ThemedText::Level::Tertiary, "syncProviderLabel");
        title->setText(QString::fromLatin1(provider.label));
        QWidget* row = buildRow(key, QString::fromLatin1(provider.icon), title);
        addPill(row, key, QT_TR_NOOP("Push"), QStringLiteral("arrow.up"), true);
        addPill(row, key, QT_TR_NOOP("Pull"), QStringLiteral("arrow.down"), false);
        m_providerRows.insert(key, row);
        stack->addWidget(row);
    }

    m_cloudDivider = new Divider(this, QMargins(kRowInset, 2, kRowInset, 2));
    stack->addWidget(m_cloudDivider);
    m_cloudDot = new QLabel(this);
    m_cloudDot->setObjectName(QStringLiteral("syncCloudDot"));
    m_cloudDot->setFixedSize(kSyncDotSize, kSyncDotSize);
    m_cloudLabel = statusTextLabel(this, AppTheme::fontOfSize(kRowFontSize, QFont::Medium), ThemedText::Level::Tertiary,
                             "syncCloudLabel");
    m_cloudRow = buildRow(kCloudRow, QStringLiteral("cloud.fill"), m_cloudLabel);
    // The dot has to stand before the symbol that buildRow() already added. QLayout itself has no
    // insertWidget(), hence the cast to the box layout that rowOf() created.
    qobject_cast<QHBoxLayout*>(m_cloudRow->layout())->insertWidget(0, m_cloudDot);
    // Made by hand rather than through addPill(), so it is in neither m_pills nor m_pillCaptions;
    // refresh() therefore sets its text and enabled state separately.
    m_resolve = new SyncPill(tr("Resolve"), QStringLiteral("exclamationmark.triangle.fill"), SyncPill::Kind::Attention,
                             m_cloudRow);
    m_resolve->setObjectName(QStringLiteral("syncPill_cloud_Resolve"));
    m_cloudRow->layout()->addWidget(m_resolve);
    addPill(m_cloudRow, kCloudRow, QT_TR_NOOP("Sync"), QStringLiteral("arrow.triangle.2.circlepath"), true);
    stack->addWidget(m_cloudRow);
    stack->addSpacing(4);

    connectActions();
    connect(m_model, &SyncStatusBarModel::changed, this, &SyncStatusBar::refresh);
    // "2 minutes ago" moves on while the bar is left open.
    connect(&RelativeTimeTicker::shared(), &RelativeTimeTicker::tick, this, [this] {
        // While a sync hides the line there is nothing to update; refresh() writes the current
        // text when the line comes back.
        if (m_timeLine->isVisible())
            m_timeLabel->setFullText(m_model->timeText());
    });
    refreshSymbols();
    refresh();
}

QWidget* SyncStatusBar::buildProgressLine()
{
    m_progressLine = new QWidget(this);
    m_progressLine->setObjectName(QStringLiteral("syncProgressLine"));
    QHBoxLayout* line = rowOf(m_progressLine, 6, QMargins(kRowInset, 4, kRowInset, 3));

    m_picture = new QLabel(m_progressLine);
    m_picture->setObjectName(QStringLiteral("syncItemPicture"));
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    m_picture->setAlignment(Qt::AlignCenter);
    // Hidden to match the initial m_pictureKey of 0, which stands for an empty frame;
    // refreshPicture() does nothing as long as the key stays 0.
    m_picture->hide();
    line->addWidget(m_picture);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_itemName = statusTextLabel<ElidedLabel>(m_progressLine, AppTheme::fontOfSize(kLineFontSize, QFont::Medium),
                                        ThemedText::Level::Secondary, "syncItemName");
    texts->addWidget(m_itemName);

    m_progressBar = new QProgressBar(m_progressLine);
    m_progressBar->setObjectName(QStringLiteral("syncProgressBar"));
    m_progressBar->setRange(0, kProgressSteps);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(4);
    // The accent colour is written into the style sheet as text here, once, when the line is
    // built.
    m_progressBar->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 2px; "
                                                "background: rgba(128, 128, 128, 64); }"
                                                "QProgressBar::chunk { border-radius: 2px; background: %1; }")
                                     .arg(AppTheme::accent().name()));
    texts->addWidget(m_progressBar);

    m_stepLabel = statusTextLabel<ElidedLabel>(m_progressLine, AppTheme::fontOfSize(kLineFontSize),
                                         ThemedText::Level::Tertiary, "syncStepLabel");
    texts->addWidget(m_stepLabel);
    // The stretch gives the texts all the width beside the picture, and it is within this width
    // that long names are elided.
    line->addLayout(texts, 1);
    return m_progressLine;
}

QWidget* SyncStatusBar::buildTimeLine()
{
    m_timeLine = new QWidget(this);
    m_timeLine->setObjectName(QStringLiteral("syncTimeLine"));
    QHBoxLayout* line = rowOf(m_timeLine, 4, QMargins(kRowInset, 4, kRowInset, 4));
    auto* symbol = new QLabel(m_timeLine);
    // Registered without a pixmap; refreshSymbols() draws it at the end of construction and again
    // for each new palette.
    m_symbols.insert(symbol, {QStringLiteral("arrow.triangle.2.circlepath"), kLineFontSize});
    line->addWidget(symbol);
    m_timeLabel = statusTextLabel<ElidedLabel>(m_timeLine, AppTheme::fontOfSize(kLineFontSize),
                                         ThemedText::Level::Tertiary, "syncTimeLabel");
    line->addWidget(m_timeLabel, 1);
    return m_timeLine;
}

// Builds symbol, title and a stretch; pills appended afterwards by addPill() land behind the
// stretch and so line up at the right edge.
QWidget* SyncStatusBar::buildRow(const QString& key, const QString& icon, QLabel* title)
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("syncRow_") + key);
    QHBoxLayout* line = rowOf(row, 4, QMargins(kRowInset, 0, kRowInset, 0));
    auto* symbol = new QLabel(row);
    m_symbols.insert(symbol, {icon, kRowSymbolSize});
    line->addWidget(symbol);
    // The title was created with the bar as its parent, before the row existed, and moves into the
    // row here.
    title->setParent(row);
    line->addWidget(title);
    line->addStretch(1);
    return row;
}

// `caption` is kept as a bare pointer for later translation, so it must be a string that lives as
// long as the bar, as literals do. `row` must already have its layout.
SyncPill* SyncStatusBar::addPill(QWidget* row, const QString& key, const char* caption, const QString& icon,
                                 bool isPush)
{
    auto* pill = new SyncPill(tr(caption), icon, isPush ? SyncPill::Kind::Push : SyncPill::Kind::Pull, row);
    const QString name = QLatin1String(caption);
    pill->setObjectName(QStringLiteral("syncPill_") + key + u'_' + name);
    row->layout()->addWidget(pill);
    // The key joins row and English caption, as in "google/Push", and so does not depend on the
    // interface language.
    m_pills.insert(key + u'/' + name, pill);
    m_pillCaptions.insert(pill, caption);
    return pill;
}

SyncPill* SyncStatusBar::pill(const QString& row, const QString& caption) const
{
    // An unknown pair gives null, not a new entry.
    return m_pills.value(row + u'/' + caption);
}

void SyncStatusBar::connectActions()
{
    // The runs go on by themselves: nothing here waits for them or keeps them.
    SyncStatusBarModel* model = m_model;
    // The returned task is dropped: a QCoro task starts at once, and its coroutine runs on after
    // the task object is gone.
    connect(pill(kAllRow, QStringLiteral("Push All")), &QAbstractButton::clicked, this, [model] { model->pushAll(); });
    connect(pill(kAllRow, QStringLiteral("Pull All")), &QAbstractButton::clicked, this, [model] { model->pullAll(); });
    for (auto it = m_providerRows.cbegin(); it != m_providerRows.cend(); ++it) {
        // Copied because the lambda outlives the iterator and needs a key of its own.
        const QString key = it.key();
        connect(pill(key, QStringLiteral("Push")), &QAbstractButton::clicked, this,
                [model, key] { model->triggerSync(SyncDirection::Push, key); });
        connect(pill(key, QStringLiteral("Pull")), &QAbstractButton::clicked, this,
                [model, key] { model->triggerSync(SyncDirection::Pull, key); });
    }
    connect(pill(kCloudRow, QStringLiteral("Sync")), &QAbstractButton::clicked, this, [model] { model->syncCloud(); });
    // The bar itself is passed on as the parent over which the conflict sheet opens.
    connect(m_resolve, &QAbstractButton::clicked, this, [this] { m_model->resolveConflicts(this); });
}

// Safe to repeat at any time, as it sets every state outright instead of toggling it. Progress
// reports arrive here often, so the two drawn pixmaps, picture and dot, are redone only when their
// key or colour differs.
void SyncStatusBar::refresh()
{
    const SyncStatusBarModel& model = *m_model;
    const bool syncing = model.isSyncing();
    m_progressLine->setVisible(syncing);
    m_timeLine->setVisible(!syncing);
    if (syncing) {
        refreshPicture();
        // An absent name hides the label, and the text is emptied too so that the last item's name
        // does not linger.
        m_itemName->setVisible(model.itemName().has_value());
        m_itemName->setFullText(model.itemName().value_or(QString()));
        // QProgressBar ignores a value outside its range, so the bar shows the clamped share.
        m_progressBar->setValue(qRound(qBound(0.0, model.progress(), 1.0) * kProgressSteps));
        m_stepLabel->setFullText(model.stepText());
    } else {
        m_timeLabel->setFullText(model.timeText());
    }

    m_allLabel->setText(tr("All"));
    const QStringList connected = model.connectedProviders();
    for (auto it = m_providerRows.cbegin(); it != m_providerRows.cend(); ++it)
        it.value()->setVisible(connected.contains(it.key()));

    const bool cloudShown = model.showsCloudRow();
    m_cloudDivider->setVisible(cloudShown);
    m_cloudRow->setVisible(cloudShown);
    const SyncStatusBarModel::CloudState state = model.cloudState();
    m_cloudLabel->setText(model.cloudLabel());
    m_cloudRow->setToolTip(model.cloudDetails());
    m_resolve->setText(tr("Resolve"));
    m_resolve->setVisible(model.showsResolve());
    m_resolve->setEnabled(model.pillsEnabled());
    const QColor dotColor = cloudColor(state, *this);
    // The stored colour starts out invalid and so differs from every real one, which makes the
    // first refresh draw the dot.
    if (dotColor != m_cloudDotColor) {
        m_cloudDotColor = dotColor;
        m_cloudDot->setPixmap(statusDot(dotColor, devicePixelRatioF()));
    }

    for (SyncPill* pill : std::as_const(m_pills))
        pill->setEnabled(model.pillsEnabled());
    // Hidden rather than disabled when nobody is signed in; the loop above still covers its
    // enabled state.
    pill(kCloudRow, QStringLiteral("Sync"))->setVisible(model.offersCloudSync());
}

QColor SyncStatusBar::cloudDotColor() const
{
    return m_cloudDotColor;
}

void SyncStatusBar::refreshPicture()
{
    // Drawn again only for another picture: item reports repeat the same one many times.
    const std::optional<QImage>& picture = m_model->itemPicture();
    // Three cases share one number: the picture's own cache key, -1 for a named item without a
    // picture, and 0 for nothing to show.
    const qint64 key = picture ? picture->cacheKey() : m_model->showsPlaceholderPicture() ? kPlaceholderKey : 0;
    if (key == m_pictureKey)
        return;
    m_pictureKey = key;
    if (picture) {
        m_picture->setPixmap(roundedSquare(*picture, kPictureSize, devicePixelRatioF()));
    } else if (key == kPlaceholderKey) {
        const QColor tertiary = AppTheme::textTertiary().resolved(*this);
        m_picture->setPixmap(SymbolImage::pixmap(QStringLiteral("shippingbox.fill"), tertiary,
                                                 pixelsOf(kLineFontSize + 4), devicePixelRatioF()));
    } else {
        m_picture->clear();
    }
    m_picture->setVisible(key != 0);
}

// Redraws every registered symbol with the current tertiary colour; the pixmaps hold fixed colours
// and cannot follow the palette by themselves.
void SyncStatusBar::refreshSymbols()
{
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);
    for (auto it = m_symbols.cbegin(); it != m_symbols.cend(); ++it) {
        const int size = pixelsOf(it.value().second);
        it.key()->setPixmap(SymbolImage::pixmap(it.value().first, tertiary, size, devicePixelRatioF()));
    }
}

void SyncStatusBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        refreshSymbols();
        // Both caches are dropped before refresh(), which would otherwise see an unchanged key or
        // state colour and keep pixmaps drawn for the old palette.
        m_pictureKey = 0;
        m_cloudDotColor = QColor();
        refresh();
    } else if (event->type() == QEvent::LanguageChange) {
        // Only the captions made by addPill() need translating here; refresh() sets the other
        // translated texts. Object names and lookup keys stay English.
        for (auto caption = m_pillCaptions.cbegin(); caption != m_pillCaptions.cend(); ++caption)
            caption.key()->setText(tr(caption.value()));
        refresh();
    }
    QWidget::changeEvent(event);
}
