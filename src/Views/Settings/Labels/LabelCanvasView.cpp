#include "Views/Settings/Labels/LabelCanvasView.h"

#include "Theme/AppTheme.h"
#include "Views/Settings/Labels/LabelCanvasPainter.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

LabelCanvasView::LabelCanvasView(LabelDesignerModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_pictures(model.context())
{
    setObjectName(QStringLiteral("labelCanvas"));
    setAccessibleName(tr("Label Canvas"));
    m_pictures.setImages(m_model.images());
    connect(&m_model, &LabelDesignerModel::elementsChanged, this, qOverload<>(&QWidget::update));
    connect(&m_model, &LabelDesignerModel::selectionChanged, this, qOverload<>(&QWidget::update));
    connect(&m_model, &LabelDesignerModel::designChanged, this, &LabelCanvasView::fitToLabel);
    connect(&m_model, &LabelDesignerModel::imagesChanged, this, [this] {
        m_pictures.setImages(m_model.images());
        update();
    });
    fitToLabel();
}

void LabelCanvasView::fitToLabel()
{
    setFixedSize(sizeHint());
    update();
}

QSize LabelCanvasView::sizeHint() const
{
    const QSizeF size = m_model.canvas().size();
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

std::optional<QUuid> LabelCanvasView::elementAt(QPointF point) const
{
    const QList<LabelElement>& elements = m_model.elements();
    const LabelCanvasGeometry::Canvas canvas = m_model.canvas();
    if (!QRectF(QPointF(), canvas.size()).contains(point))
        return std::nullopt;
    for (auto element = elements.crbegin(); element != elements.crend(); ++element) {
        if (LabelCanvasGeometry::drawnBox(*element, canvas).contains(point))
            return element->id;
    }
    return std::nullopt;
}

void LabelCanvasView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    LabelCanvasPainter::paint(painter, m_model.elements(), m_model.canvas(), m_model.selectedElementId(), m_pictures);
}

void LabelCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_press = Press{event->position(), elementAt(event->position())};
}

void LabelCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_press || !m_press->element)
        return;
    const QPointF translation = event->position() - m_press->at;
    if (!m_press->dragging && std::hypot(translation.x(), translation.y()) >= LabelCanvasGeometry::kDragThreshold)
        m_press->dragging = true;
    if (m_press->dragging)
        m_model.dragElement(*m_press->element, translation);
}

void LabelCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_press)
        return;
    const Press press = *m_press;
    m_press.reset();
    if (press.dragging) {
        m_model.endDrag(*press.element);
        return;
    }
    const QPointF moved = event->position() - press.at;
    if (std::hypot(moved.x(), moved.y()) < LabelCanvasGeometry::kDragThreshold)
        m_model.select(press.element);
}

LabelCanvasWell::LabelCanvasWell(QWidget* canvas, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("labelCanvasWell"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(canvas, 0, 0, Qt::AlignCenter);
}

void LabelCanvasWell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath well;
    well.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(well, AppTheme::surfaceElevated().current());
}
