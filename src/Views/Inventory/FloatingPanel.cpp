/*
 * Covers the host with a dimmed backdrop and keeps a card on it that can be dragged by its title
 * bar. An event filter on the host, card and title bar drives this: a host resize or a new layout
 * refits the card, and mouse events on the bar feed m_drag. Positions all pass through
 * placeCard(), which adds the drag offset to the centre. Closing is merely reported through
 * onClose, so the owner has to remove the panel.
 */
#include "Views/Inventory/FloatingPanel.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A plain widget that fills itself with one of the theme's colours.
class Surface : public QWidget {
public:
    // Takes the function rather than a colour, so the colour is looked up again at each paint.
    Surface(DynamicColor (*color)(), QWidget* parent)
        : QWidget(parent)
        , m_color(color)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_color().resolved(*this));
    }

private:
    DynamicColor (*m_color)();
};

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}

// The title bar is created as a child of the card, so m_card has to be declared before m_titleBar
// in the class.
FloatingPanel::FloatingPanel(QSize cardSize, int titleBarVerticalInset, std::function<void()> onClose, QWidget* host)
    : QWidget(host)
    , m_onClose(std::move(onClose))
    , m_cardSize(cardSize)
    , m_card(new Surface(&AppTheme::background, this))
    , m_titleBar(new Surface(&AppTheme::surfaceElevated, m_card))
{
    m_card->setObjectName(QStringLiteral("floatingCard"));
    m_card->setFixedSize(cardSize);
    // The mask cuts the corners off everything in the card, child widgets included.
    m_card->setMask(QRegion(roundedRect(QRectF(QPointF(), cardSize), kCornerRadius).toFillPolygon().toPolygon()));
    // Clicks inside the card never reach the backdrop.
    m_card->setAttribute(Qt::WA_NoMousePropagation);
    m_card->installEventFilter(this);
    m_column = new QVBoxLayout(m_card);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    m_titleBar->setObjectName(QStringLiteral("floatingTitleBar"));
    m_titleBar->setCursor(Qt::OpenHandCursor);
    m_titleBar->installEventFilter(this);
    m_titleRow = new QHBoxLayout(m_titleBar);
    m_titleRow->setContentsMargins(12, titleBarVerticalInset, 12, titleBarVerticalInset);
    m_column->addWidget(m_titleBar);

    // Without a host there is no resize to follow, and the panel keeps the geometry it is given.
    if (host) {
        host->installEventFilter(this);
        setGeometry(host->rect());
    }
    placeCard();
}

void FloatingPanel::requestClose()
{
    // An empty callback makes a close request do nothing.
    if (m_onClose)
        m_onClose();
}

QWidget* FloatingPanel::makeDragHandle()
{
    auto* handle = new QLabel(m_titleBar);
    const int size = QFontMetrics(AppTheme::captionAdaptive()).height();
    handle->setPixmap(SymbolImage::pixmap(QStringLiteral("line.3.horizontal"), AppTheme::textTertiary().current(), size,
                                          devicePixelRatioF()));
    return handle;
}

QToolButton* FloatingPanel::makeCloseButton()
{
    auto* button = new QToolButton(m_titleBar);
    button->setObjectName(QStringLiteral("floatingCloseButton"));
    button->setAutoRaise(true);
    button->setIcon(SymbolImage::icon(QStringLiteral("xmark.circle.fill"), AppTheme::textSecondary().current()));
    button->setIconSize(QSize(16, 16));
    button->setCursor(Qt::ArrowCursor);
    button->setAccessibleName(tr("Close"));
    connect(button, &QToolButton::clicked, this, &FloatingPanel::requestClose);
    return button;
}

bool FloatingPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The panel is in no layout of the host, so it copies the host's size itself.
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        fitCard();
    } else if (watched == m_card && event->type() == QEvent::LayoutRequest) {
        // Content that changed its needs may require a wider card.
        fitCard();
    } else if (watched == m_titleBar) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                m_drag.press(mouse->globalPosition());
            // Returning true ends the event here, whichever button was pressed; only the left one
            // starts a drag.
            return true;
        }
        case QEvent::MouseMove:
            if (m_drag.move(static_cast<QMouseEvent*>(event)->globalPosition())) {
                placeCard();
                // The shadow is painted by the panel, not the card, so it must be redrawn at the
                // new place.
                update();
            }
            return true;
        case QEvent::MouseButtonRelease:
            m_drag.release();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FloatingPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitCard();
}

void FloatingPanel::fitCard()
{
    // The column is measured once it is shown: its rows are polished then.
    if (!isVisible()) {
        placeCard();
        return;
    }
    // The card grows for wide content but not beyond the host, and never shrinks below its set
    // width. With a set width of 560 and content needing 640, a host of 600 gives 600 and a host
    // of 500 still gives 560.
    int width = qMax(m_cardSize.width(), m_column->minimumSize().width());
    if (parentWidget())
        width = qMin(width, qMax(m_cardSize.width(), parentWidget()->width()));
    const QSize size(width, m_cardSize.height());
    if (m_card->size() != size) {
        m_card->setFixedSize(size);
        m_card->setMask(QRegion(roundedRect(QRectF(QPointF(), size), kCornerRadius).toFillPolygon().toPolygon()));
        update();
    }
    placeCard();
}

void FloatingPanel::placeCard()
{
    // The drag offset is kept relative to the centre, so a moved card keeps its distance from it
    // when the host is resized.
    const QPointF centred((width() - m_card->width()) / 2.0, (height() - m_card->height()) / 2.0);
    m_card->move((centred + m_drag.position()).toPoint());
}

void FloatingPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(kBackdropOpacity)));
    // The shadow: layers that grow fainter outward add up to kShadowOpacity under the card.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    constexpr int kLayers = 10;
    // Stacked layers let through the product of what each lets through, so the tenth root gives
    // the share of one. A total of 0.3 would need about 0.035 per layer.
    const double layerOpacity = 1 - std::pow(1 - kShadowOpacity, 1.0 / kLayers);
    const QRectF below = QRectF(m_card->geometry()).translated(0, kShadowOffset);
    for (int layer = kLayers; layer >= 1; --layer) {
        // The layers reach from the full radius down to a tenth of it, and the corners widen by
        // the same amount.
        const qreal spread = kShadowRadius * layer / qreal(kLayers);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(layerOpacity)));
        painter.drawPath(roundedRect(below.adjusted(-spread, -spread, spread, spread), kCornerRadius + spread));
    }
}

void FloatingPanel::mousePressEvent(QMouseEvent* event)
{
    // Tests the full rectangle, so a click on a masked-off corner does not close the panel.
    // Accepting the event keeps it from the host.
    if (!m_card->geometry().contains(event->position().toPoint()))
        requestClose();
    event->accept();
}
