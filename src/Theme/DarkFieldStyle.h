#pragma once

#include "Theme/ColorScheme.h"

#include <QString>

class QLineEdit;

// A text field without the platform bezel: text inset 8, primary text on
// the surface colour, inside a 1-point border with 4-point rounded corners.
class DarkFieldStyle {
public:
    static constexpr int kInset = 8;
    static constexpr int kCornerRadius = 4;

    DarkFieldStyle() = delete;

    static void apply(QLineEdit* field);
    static QString styleRules(ColorScheme scheme);
};
