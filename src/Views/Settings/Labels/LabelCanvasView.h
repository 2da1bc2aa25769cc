#pragma once

#include "Views/Settings/Labels/LabelPictureCache.h"

#include <QPointF>
#include <QUuid>
#include <QWidget>

#include <optional>

class LabelDesignerModel;

// The designer's canvas: the label at screen scale, painted in one piece.
// A press on an element and a move of at least ten points drags it, the move
// counted from the press; a shorter press selects the topmost element whose
// drawn box holds the point, or clears the selection on the bare label.
class LabelCanvasView : public QWidget {
    Q_OBJECT

public:
    explicit LabelCanvasView(LabelDesignerModel& model, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The topmost element whose drawn box holds the point (canvas points).
    std::optional<QUuid> elementAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Press {
        QPointF at;
        std::optional<QUuid> element;
        bool dragging = false;
    };

    void fitToLabel();

    LabelDesignerModel& m_model;
    LabelPictureCache m_pictures;
    std::optional<Press> m_press;
};

// The rounded well the canvas sits in the middle of.
class LabelCanvasWell : public QWidget {
    Q_OBJECT

public:
    explicit LabelCanvasWell(QWidget* canvas, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
