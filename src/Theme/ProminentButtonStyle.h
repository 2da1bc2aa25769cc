#pragma once

#include <QColor>

class QPushButton;

// The bordered prominent button: a tint colour filled behind its text,
// faded while the button is disabled.
class ProminentButtonStyle {
public:
    ProminentButtonStyle() = delete;

    // The accent colour.
    static void apply(QPushButton* button);
    // Any tint; the text is dark on a light tint and white on a dark one.
    static void apply(QPushButton* button, const QColor& tint);
};
