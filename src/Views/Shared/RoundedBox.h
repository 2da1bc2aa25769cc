#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

// A container painted as a rounded rectangle of one colour, worked out from
// the box each time it is drawn, so a change of appearance shows at once.
class RoundedBox : public QWidget {
public:
    using Fill = std::function<QColor(const QWidget&)>;

    RoundedBox(Fill fill, qreal radius, QWidget* parent = nullptr);

    // A 1-pixel line of this colour along the edge; none unless given.
    void setOutline(Fill outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fill m_fill;
    Fill m_outline;
    qreal m_radius;
};
