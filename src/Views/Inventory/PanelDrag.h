#pragma once

#include <QPointF>

#include <optional>

// How a floating panel's card follows its title bar: the card sits at the
// centre of its area, offset by position(). A drag counts only once the
// pointer has gone 10 points from where it was pressed, measured on the
// screen, so a click on the bar never nudges the card; from then on the
// point of the card that was grabbed stays under the pointer. The offset is
// not limited and lives only as long as the panel.
class PanelDrag {
public:
    static constexpr double kMinimumDistance = 10;

    QPointF position() const { return m_position; }
    bool isDragging() const { return m_dragStart.has_value(); }

    void press(const QPointF& globalPoint);
    // Returns whether the position changed.
    bool move(const QPointF& globalPoint);
    void release();

private:
    QPointF m_position;
    std::optional<QPointF> m_pressedAt;
    // The grab offset of a drag under way: where it started minus the position.
    std::optional<QPointF> m_dragStart;
};
