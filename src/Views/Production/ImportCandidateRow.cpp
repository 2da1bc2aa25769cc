/*
 * Builds a clickable row from child labels laid over a box it paints itself. The constructor reads
 * the item once and copies its texts into labels, so a later change to the item does not reach the
 * row. From then on the chosen flag and the palette drive the look: setChosen and changeEvent both
 * redraw the icon through refreshIcon, while paintEvent picks the box colors afresh each time.
 */
#include "Views/Production/ImportCandidateRow.h"

#include "Models/QBInventoryItem.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kCandidateInset = 8;
constexpr int kCandidateIconSize = 20;
constexpr int kCandidateRadius = 4;
constexpr qreal kChosenFillOpacity = 0.10;
constexpr int kDetailSpacing = 12;
constexpr qreal kBadgeFillOpacity = 0.15;

// Gives the text the full color and the background the same color thinned by the opacity. HexArgb
// writes the alpha first, as style sheets read it: an opacity of 0.15 comes out as #26 followed by
// the color's six digits.
QString candidateColorRule(const QColor& color, qreal backgroundOpacity)
{
    QColor fill = color;
    fill.setAlphaF(backgroundOpacity);
    return QStringLiteral("color: %1; background: %2; border-radius: 4px; padding: 2px 6px;")
        .arg(color.name(), fill.name(QColor::HexArgb));
}

}

ImportCandidateRow::ImportCandidateRow(const QBInventoryItem& item, QWidget* parent)
    : QAbstractButton(parent)
    , m_serialized(item.isSerialized())
    , m_icon(new QLabel(this))
    , m_name(new QLabel(item.name(), this))
    , m_badge(new QLabel(this))
{
    setObjectName(QStringLiteral("candidateRow"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(item.name());
    m_name->setFont(AppTheme::label());
    ThemedText::apply(m_name, ThemedText::Level::Primary);
    m_detailTexts = QStringList{tr("SKU: %1").arg(item.sku()), tr("Qty: %1").arg(item.quantity())};
    // An item without a sale price gets no price text, so the position of the unit count in the
    // list is not fixed.
    if (const std::optional<Decimal> price = item.salePrice())
        m_detailTexts.append(LocaleFormatter::shared().currency(*price, u"USD"));
    // Every record counts, as the item's own list holds them.
    if (m_serialized)
        m_detailTexts.append(tr("%1 units").arg(item.serializedUnits().size()));
    auto* details = new QHBoxLayout;
    details->setSpacing(kDetailSpacing);
    for (const QString& detail : m_detailTexts) {
        auto* label = new QLabel(detail, this);
        label->setFont(AppTheme::monoCaption());
        // The labels let the mouse through, so a press on the text lands on the button and the
        // whole row is one target.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        ThemedText::apply(label, ThemedText::Level::Tertiary);
        details->addWidget(label);
    }
    details->addStretch(1);
    m_badge->setText(m_serialized ? tr("Serialized") : tr("Not Serialized"));
    m_badge->setFont(AppTheme::fontOfSize(10, QFont::Medium, true));
    m_badge->setStyleSheet(candidateColorRule(m_serialized ? AppTheme::success() : AppTheme::accent(), kBadgeFillOpacity));
    for (QLabel* label : {m_icon, m_name, m_badge})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(m_name);
    text->addLayout(details);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kCandidateInset, kCandidateInset, kCandidateInset, kCandidateInset);
    layout->setSpacing(kCandidateInset);
    layout->addWidget(m_icon);
    layout->addLayout(text);
    layout->addStretch(1);
    layout->addWidget(m_badge);
    refreshIcon();
}

void ImportCandidateRow::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    refreshIcon();
    // The icon label redraws itself when its pixmap changes, but the fill and border come from
    // paintEvent and need this request.
    update();
}

QString ImportCandidateRow::badgeText() const
{
    return m_badge->text();
}

QSize ImportCandidateRow::sizeHint() const
{
    return layout()->sizeHint();
}

void ImportCandidateRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = AppTheme::accent();
    fill.setAlphaF(kChosenFillOpacity);
    painter.setBrush(m_chosen ? fill : AppTheme::background().resolved(*this));
    painter.setPen(QPen(m_chosen ? AppTheme::accent() : AppTheme::border().resolved(*this), 1));
    // The half-pixel inset puts the 1-pixel pen on pixel centres, which keeps the smoothed border
    // sharp and inside the widget: a 200 by 40 row is outlined from 0.5 to 199.5 across and 0.5 to
    // 39.5 down.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCandidateRadius, kCandidateRadius);
}

void ImportCandidateRow::changeEvent(QEvent* event)
{
    // The icon is a pixmap with its color baked in, so a new palette shows only after it is
    // rendered again.
    if (event->type() == QEvent::PaletteChange)
        refreshIcon();
    QAbstractButton::changeEvent(event);
}

void ImportCandidateRow::refreshIcon()
{
    const QColor color = m_chosen ? AppTheme::accent() : AppTheme::textTertiary().resolved(*this);
    m_icon->setPixmap(SymbolImage::pixmap(m_chosen ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
                                          color, kCandidateIconSize, devicePixelRatioF()));
}
