#pragma once

class QPushButton;

// The prominent bordered button: dark text on the accent colour (white on
// amber would not be readable), rounded 6, faded while disabled; a named
// symbol is drawn in the text colour.
class ProminentButtonStyle {
public:
    ProminentButtonStyle() = delete;

    static void apply(QPushButton* button);
    static void apply(QPushButton* button, const char* icon);
};
