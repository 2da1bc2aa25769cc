#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <optional>

class QPainter;

// The pad a customer signs on with the mouse: near-black with a faint grid
// and a baseline, strokes in white. Points are kept with their origin at
// the bottom-left corner, so a stroke keeps its height above the bottom
// edge when the pad is resized. The export is a black signature on white,
// the pad's size and the right way up, without grid or baseline.
class SignatureCanvasView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kGridStep = 20;
    static constexpr double kBaselineInset = 20;
    // The baseline's height above the bottom edge, as a share of the height.
    static constexpr double kBaselineHeight = 0.3;
    static constexpr double kStrokeWidth = 2.0;

    explicit SignatureCanvasView(QWidget* parent = nullptr);

    // True from the first press until clear(), even for a click without movement.
    bool hasSignature() const { return m_hasSignature; }
    void clear();
    // The signature as PNG; none when unsigned, when the pad has no area, or
    // when the image cannot be encoded.
    std::optional<QByteArray> toImageData() const;

Q_SIGNALS:
    // True at each press, false on clear().
    void strokeChanged(bool hasSignature);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Stroke = QList<QPointF>;

    // Between the widget's top-left origin and the kept bottom-left one; the
    // same flip serves both ways.
    QPointF flipped(const QPointF& point) const;
    void drawStroke(QPainter& painter, const Stroke& stroke, const QColor& color) const;

    QList<Stroke> m_strokes;
    Stroke m_currentStroke;
    bool m_hasSignature = false;
};
