/*
 * Records mouse strokes as lists of points and draws them through one shared routine, white on the
 * dark pad and black on the exported image. A press starts m_currentStroke, moves extend it, and
 * the release files it in m_strokes. Points are flipped once when stored and once when drawn, so
 * both steps rely on the widget's current height.
 */
#include "Views/WorkOrders/SignatureCanvasView.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The pad keeps its own greys whatever the appearance.
QColor whiteLevel(double level)
{
    return QColor::fromRgbF(float(level), float(level), float(level));
}

}

SignatureCanvasView::SignatureCanvasView(QWidget* parent) : QWidget(parent)
{
    // Qt does not erase the widget before an opaque paint, so paintEvent() must cover the whole
    // area itself; its first fillRect() does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, whiteLevel(0.05));
    setPalette(shade);
    setCursor(Qt::CrossCursor);
}

void SignatureCanvasView::clear()
{
    m_strokes.clear();
    // Emptying the current stroke too makes moves with the button still held do nothing until the
    // next press.
    m_currentStroke.clear();
    m_hasSignature = false;
    Q_EMIT strokeChanged(false);
    update();
}

QPointF SignatureCanvasView::flipped(const QPointF& point) const
{
    // At height 200, y = 30 is kept as 170 and flips back to 30. After a resize to 300 it is drawn
    // at 130, still 170 above the bottom.
    return {point.x(), height() - point.y()};
}

void SignatureCanvasView::drawStroke(QPainter& painter, const Stroke& stroke, const QColor& color) const
{
    if (stroke.size() < 2)
        return;
    QPainterPath path(flipped(stroke.first()));
    for (qsizetype i = 1; i < stroke.size(); ++i)
        path.lineTo(flipped(stroke.at(i)));
    painter.setPen(QPen(color, kStrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void SignatureCanvasView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double w = width();
    const double h = height();
    painter.fillRect(rect(), whiteLevel(0.05));

    QPainterPath grid;
    if (w > kGridStep) {
        // Starts one step in and stops short of the far edge: a width of 100 gives lines at 20,
        // 40, 60 and 80.
        for (double x = kGridStep; x < w; x += kGridStep) {
            grid.moveTo(x, 0);
            grid.lineTo(x, h);
        }
    }
    // Rows are counted up from the bottom edge.
    if (h > kGridStep) {
        // A height of 110 puts the rows at 90, 70, 50, 30 and 10 from the top.
        for (double y = kGridStep; y < h; y += kGridStep) {
            grid.moveTo(0, h - y);
            grid.lineTo(w, h - y);
        }
    }
    painter.setPen(QPen(whiteLevel(0.12), 0.5));
    painter.drawPath(grid);

    // With a height of 200 the baseline lies at 200 - 60 = 140 from the top.
    const double baseline = h - kBaselineHeight * h;
    painter.setPen(QPen(whiteLevel(0.2), 1.0));
    painter.drawLine(QPointF(kBaselineInset, baseline), QPointF(w - kBaselineInset, baseline));

    painter.setRenderHint(QPainter::Antialiasing);
    for (const Stroke& stroke : m_strokes)
        drawStroke(painter, stroke, Qt::white);
    drawStroke(painter, m_currentStroke, Qt::white);
}

void SignatureCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_currentStroke = {flipped(event->position())};
    m_hasSignature = true;
    Q_EMIT strokeChanged(true);
    update();
}

void SignatureCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    // An empty current stroke means that no press began here or that clear() ended it.
    if (!(event->buttons() & Qt::LeftButton) || m_currentStroke.isEmpty()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_currentStroke.append(flipped(event->position()));
    update();
}

void SignatureCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A click without movement is kept too: it signs, though it draws nothing.
    if (!m_currentStroke.isEmpty()) {
        // The export reads m_strokes alone, so a stroke becomes part of it only on release.
        m_strokes.append(m_currentStroke);
        m_currentStroke.clear();
    }
}

std::optional<QByteArray> SignatureCanvasView::toImageData() const
{
    if (!m_hasSignature || width() <= 0 || height() <= 0)
        return std::nullopt;
    // One pixel per point: the image is the pad's size.
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    // A new QImage holds uninitialised pixels, so it needs filling before the strokes are drawn.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Stroke& stroke : m_strokes)
            drawStroke(painter, stroke, Qt::black);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return std::nullopt;
    return png;
}
