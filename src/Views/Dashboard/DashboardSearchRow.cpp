#include "Views/Dashboard/DashboardSearchRow.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kSearchCompactSymbolFrame = 20;
constexpr int kSearchComfortableSymbolFrame = 30;
// The title-3 size of the comfortable symbol.
constexpr qreal kSearchComfortableSymbolPoints = 15;
constexpr qreal kSearchBadgeOpacity = 0.12;

}

DashboardSearchRow::DashboardSearchRow(const DashboardSearchResult& result, bool comfortable, QWidget* parent)
    : QWidget(parent)
    , m_result(result)
{
    setObjectName(QStringLiteral("dashboardSearchRow"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(result.title);

    auto* symbol = new QLabel(this);
    const QFont symbolFont = comfortable ? AppTheme::fontOfSize(kSearchComfortableSymbolPoints) : font();
    symbol->setPixmap(SymbolImage::pixmap(result.icon, result.iconColor, QFontMetrics(symbolFont).height(),
                                          devicePixelRatioF()));
    symbol->setAlignment(Qt::AlignCenter);
    symbol->setFixedWidth(comfortable ? kSearchComfortableSymbolFrame : kSearchCompactSymbolFrame);

    QLabel* title =
        ThemedLabel::make(result.title, AppTheme::font(AppTheme::TextStyle::Body), ThemedText::Level::Primary, this);
    title->setWordWrap(true);
    auto* subtitle = new ElidedLabel(this);
    subtitle->setFont(AppTheme::captionAdaptive());
    subtitle->setFullText(result.subtitle);
    ThemedText::apply(subtitle, ThemedText::Level::Tertiary);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(subtitle);

    m_badge = BadgeLabel::make(result.category, AppTheme::caption2Adaptive(), result.iconColor,
                               QColor::fromRgbF(result.iconColor.redF(), result.iconColor.greenF(),
                                                result.iconColor.blueF(), kSearchBadgeOpacity),
                               QMargins(8, 4, 8, 4), 4, this);

    auto* row = new QHBoxLayout(this);
    const int inset = comfortable ? kComfortableInset : kCompactInset;
    row->setContentsMargins(0, inset, 0, inset);
    row->setSpacing(kSpacing);
    row->addWidget(symbol);
    row->addLayout(texts, 1);
    row->addWidget(m_badge, 0, Qt::AlignVCenter);
}

void DashboardSearchRow::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT chosen(m_result);
}
