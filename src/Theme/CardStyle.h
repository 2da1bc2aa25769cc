#pragma once

#include "Theme/ColorScheme.h"

#include <QString>

class QWidget;

// A card: content inset 16 on every edge, on the surface colour, inside a
// 1-point border with 8-point rounded corners. Apply after the widget has its layout.
class CardStyle {
public:
    static constexpr int kInset = 16;
    static constexpr int kCornerRadius = 8;

    CardStyle() = delete;

    static void apply(QWidget* widget);
    static QString styleRules(ColorScheme scheme);
};
