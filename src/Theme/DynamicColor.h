#pragma once

#include "Theme/ColorScheme.h"

#include <QColor>

class QPalette;
class QWidget;

// A colour with one value for the light appearance and one for the dark one.
// It holds no appearance itself: it is resolved where it is drawn, from the
// palette in force there, so it follows a change of appearance on its own.
class DynamicColor {
public:
    DynamicColor(QColor light, QColor dark);

    QColor light() const { return m_light; }
    QColor dark() const { return m_dark; }

    QColor resolved(ColorScheme scheme) const;
    QColor resolved(const QPalette& palette) const;
    QColor resolved(const QWidget& widget) const;
    // Resolved by the application's palette, for drawing outside any widget.
    QColor current() const;

    bool operator==(const DynamicColor&) const = default;

private:
    QColor m_light;
    QColor m_dark;
};
