/*
 * Shows a card whose header button folds three numbered setup steps open and shut. setExpanded()
 * records the wanted state, redraws the chevron and animates the maximum height of the steps; when
 * the animation ends, its handler either lifts the limit or hides them. m_expanded tells what is
 * wanted, not what is shown yet, so the handler and a click during the fold both go by it. The
 * header and steps must be built before the constructor makes the animation and draws the symbols.
 */
#include "Views/Settings/Integrations/GoogleSheetsSetupGuide.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

constexpr int kGuideInset = 12;
constexpr int kStepBadgeSize = 24;
constexpr qreal kStepBadgeFillOpacity = 0.15;

int guideSymbolSize(const QFont& font)
{
    return QFontMetrics(font).height();
}

}

GoogleSheetsSetupGuide::GoogleSheetsSetupGuide(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("setupGuide"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); }, 8, this);
    card->setOutline([](const QWidget& box) { return AppTheme::border().resolved(box); });
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(buildSteps());
    outer->addWidget(card);

    m_fold = new QPropertyAnimation(m_steps, "maximumHeight", this);
    m_fold->setDuration(kFoldMs);
    m_fold->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fold, &QPropertyAnimation::finished, this, [this] {
        // The fold ends at the height the steps hinted at when it began. Lifting the limit lets
        // them grow later, as when a narrower page wraps the explanations onto more lines. Closed
        // steps are hidden so that they take no part in the layout.
        if (m_expanded)
            m_steps->setMaximumHeight(QWIDGETSIZE_MAX);
        else
            m_steps->hide();
    });
    // The same state a finished closing fold leaves: hidden, with a limit of 0, so the first
    // opening grows from nothing.
    m_steps->hide();
    m_steps->setMaximumHeight(0);
    connect(m_header, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
    refreshSymbols();
}

// One flat button over the whole row, its parts drawn by labels the
// clicks pass through.
QWidget* GoogleSheetsSetupGuide::buildHeader()
{
    m_header = new QPushButton(this);
    m_header->setObjectName(QStringLiteral("setupGuideHeader"));
    m_header->setFlat(true);
    // An auto-default button inside a dialog would answer the Enter key.
    m_header->setAutoDefault(false);
    m_header->setCursor(Qt::PointingHandCursor);
    // The button has no text of its own, so assistive tools depend on this name.
    m_header->setAccessibleName(tr("Setup Guide"));
    m_header->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"));
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(kGuideInset, kGuideInset, kGuideInset, kGuideInset);
    row->setSpacing(8);
    m_chevron = new QLabel(m_header);
    m_book = new QLabel(m_header);
    QLabel* title = ThemedLabel::make(tr("Setup Guide"), AppTheme::subheading(), ThemedText::Level::Primary, m_header);
    for (QLabel* part : {m_chevron, m_book, title}) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(part);
    }
    row->addStretch(1);
    // QPushButton works out its size from its own text and icon, not from a layout put inside it,
    // and would be too low for the labels. The two symbols are still empty here, so the height
    // comes from the title plus 12 above and below.
    m_header->setMinimumHeight(row->sizeHint().height());
    return m_header;
}

QWidget* GoogleSheetsSetupGuide::buildSteps()
{
    m_steps = new QWidget(this);
    m_steps->setObjectName(QStringLiteral("setupGuideSteps"));
    auto* column = new QVBoxLayout(m_steps);
    column->setContentsMargins(kGuideInset, 0, kGuideInset, kGuideInset);
    column->setSpacing(16);
    column->addWidget(buildStep(1, tr("Create or open a Google Sheet"),
                                tr("Create a new Google Sheet (or use an existing one) where your inventory data "
                                   "will sync.")));
    column->addWidget(buildStep(2, tr("Connect via Settings"),
                                tr("Click 'Connect Google Account' below. This opens a browser window to authorize "
                                   "access through the backend. No API keys needed on your device.")));
    column->addWidget(buildStep(3, tr("Paste the Sheet ID or URL"),
                                tr("Copy the Google Sheet URL from your browser and paste it into the field below. "
                                   "The Sheet ID will be extracted automatically.")));
    return m_steps;
}

QWidget* GoogleSheetsSetupGuide::buildStep(int number, const QString& title, const QString& explanation)
{
    auto* step = new QWidget(m_steps);
    auto* row = new QHBoxLayout(step);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* badge = new QLabel(QString::number(number), step);
    badge->setFixedSize(kStepBadgeSize, kStepBadgeSize);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(AppTheme::fontOfSize(13, QFont::Bold, true));
    // The first arg() fills %1 and %2 together, the second fills %3. Half of 24 is a radius of 12,
    // which turns the square badge into a circle, filled with the accent at 0.15 opacity.
    badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: %3px;")
                             .arg(StyleProperty::colorText(AppTheme::accent()),
                                  StyleProperty::colorText(AppTheme::withOpacity(AppTheme::accent(),
                                                                                 kStepBadgeFillOpacity)))
                             .arg(kStepBadgeSize / 2));
    // Held at the top so that the number stays beside the heading when the explanation wraps.
    row->addWidget(badge, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    QLabel* heading = ThemedLabel::make(title, AppTheme::font(AppTheme::TextStyle::Body, QFont::DemiBold),
                                        ThemedText::Level::Primary, step);
    QLabel* body = ThemedLabel::make(explanation, AppTheme::captionAdaptive(), ThemedText::Level::Secondary, step);
    body->setWordWrap(true);
    text->addWidget(heading);
    text->addWidget(body);
    row->addLayout(text, 1);
    // Heading then explanation, step by step: the order in which stepTexts() returns them, six
    // texts for three steps.
    m_stepLabels << heading << body;
    return step;
}

QStringList GoogleSheetsSetupGuide::stepTexts() const
{
    QStringList texts;
    for (const QLabel* label : m_stepLabels)
        texts.append(label->text());
    return texts;
}

void GoogleSheetsSetupGuide::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    // Reads m_expanded, so it comes after the new value is stored; the chevron turns at once
    // instead of waiting for the fold.
    refreshSymbols();
    // Stopping part way does not send finished, so the handler does not run for the fold being
    // given up.
    m_fold->stop();
    // A click during a fold turns it round from where it stands: steps that are 80 high while
    // opening close from 80 to 0. Hidden steps may still report an earlier height, so they count
    // as 0.
    m_fold->setStartValue(m_steps->isVisible() ? m_steps->height() : 0);
    m_fold->setEndValue(expanded ? m_steps->sizeHint().height() : 0);
    // An opening guide is still hidden at this point, and raising the limit alone would not show
    // it. For a closing one that is on screen this changes nothing.
    m_steps->show();
    m_fold->start();
}

void GoogleSheetsSetupGuide::refreshSymbols()
{
    // Both symbols are pixmaps with the colour fixed when they are drawn, so a new palette means
    // drawing them again.
    const QColor ink = AppTheme::textPrimary().resolved(*this);
    m_chevron->setPixmap(SymbolImage::pixmap(m_expanded ? QStringLiteral("chevron.down")
                                                        : QStringLiteral("chevron.right"),
                                             ink, guideSymbolSize(AppTheme::captionAdaptive()), devicePixelRatioF()));
    m_book->setPixmap(SymbolImage::pixmap(QStringLiteral("book.closed"), ink,
                                          guideSymbolSize(AppTheme::subheading()), devicePixelRatioF()));
}

void GoogleSheetsSetupGuide::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refreshSymbols();
}
