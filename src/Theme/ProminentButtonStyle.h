#pragma once

#include <QColor>

class QPushButton;

// The prominent bordered button: a tint filled behind its text, rounded 6,
// faded while disabled; a named symbol is drawn in the text colour. The
// text is dark on the accent colour (white on amber would not be readable)
// and on any light tint, white on a dark one.
class ProminentButtonStyle {
public:
    ProminentButtonStyle() = delete;

    static void apply(QPushButton* button);
    static void apply(QPushButton* button, const char* icon);
    static void apply(QPushButton* button, const QColor& tint, const char* icon = nullptr);
    // The readable text colour on a filled tint.
    static QColor textOn(const QColor& tint);
};
