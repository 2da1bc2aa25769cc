#include "Views/Settings/Printing/PrintServerRow.h"

#include "Services/Printing/PrintServerReplies.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Printing/PrintServerSettingsModel.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kStatusDotSize = 8;
constexpr int kChevronSize = 10;
constexpr qreal kSelectedTintOpacity = 0.15;
constexpr qreal kServerRowRadius = 4;
// The standard red of a status light: an unreachable server.
const QColor kUnreachableRed(0xFF, 0x3B, 0x30);

}

PrintServerRow::PrintServerRow(const PrintServerConfig& server, const std::optional<PrintServerHealth>& health,
                               bool selected, QWidget* parent)
    : QAbstractButton(parent)
    , m_server(server)
    , m_selected(selected)
    , m_reachable(health.has_value())
    , m_remove(new IconActionButton(QStringLiteral("trash"), tr("Remove"), AppTheme::danger(), this))
{
    setObjectName(QStringLiteral("printServerRow"));
    setAccessibleName(server.displayName);
    setCheckable(false);
    // Reached by Tab; a click selects without leaving a focus ring.
    setFocusPolicy(Qt::TabFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    auto* dot = new ColorDot(m_reachable ? AppTheme::success() : kUnreachableRed, kStatusDotSize, this);
    dot->setObjectName(QStringLiteral("serverStatusDot"));
    row->addWidget(dot);
    row->addLayout(nameBlock(server, this));
    row->addStretch(1);
    if (health) {
        auto* figures = new QVBoxLayout;
        figures->setSpacing(1);
        m_printerCount = ThemedLabel::make(PrintServerSettingsModel::printerCountText(health->printers),
                                           AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this);
        figures->addWidget(m_printerCount, 0, Qt::AlignRight);
        m_version = ThemedLabel::make(u'v' + health->version, AppTheme::fontOfSize(9, QFont::Normal, true),
                                      ThemedText::Level::Tertiary, this);
        figures->addWidget(m_version, 0, Qt::AlignRight);
        row->addLayout(figures);
    }
    row->addWidget(ThemedLabel::symbol(selected ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                                       AppTheme::textTertiary().resolved(*this), kChevronSize, this));
    m_remove->setObjectName(QStringLiteral("removeServer"));
    row->addWidget(m_remove);
}

QBoxLayout* PrintServerRow::nameBlock(const PrintServerConfig& server, QWidget* parent)
{
    auto* block = new QVBoxLayout;
    block->setSpacing(2);
    QLabel* name = ThemedLabel::make(server.displayName, AppTheme::label(), ThemedText::Level::Primary, parent);
    name->setObjectName(QStringLiteral("serverName"));
    block->addWidget(name);
    QLabel* address = ThemedLabel::make(PrintServerSettingsModel::addressText(server), AppTheme::monoCaption(),
                                        ThemedText::Level::Tertiary, parent);
    address->setObjectName(QStringLiteral("serverAddress"));
    block->addWidget(address);
    return block;
}

QSize PrintServerRow::sizeHint() const
{
    return layout()->sizeHint();
}

void PrintServerRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = AppTheme::surface().resolved(*this);
    if (m_selected) {
        fill = AppTheme::accent();
        fill.setAlphaF(kSelectedTintOpacity);
    }
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, kServerRowRadius, kServerRowRadius);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(m_selected ? AppTheme::accent() : AppTheme::border().resolved(*this), 1));
    painter.drawPath(outline);
    if (hasFocus()) {
        painter.setPen(QPen(AppTheme::accent(), 2));
        painter.drawPath(outline);
    }
}
