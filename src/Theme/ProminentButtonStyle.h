#pragma once

class QPushButton;

// The prominent bordered button: dark text on the accent colour (white on
// amber would not be readable), rounded 6, with a "plus"-style icon drawn in
// the text colour when one is named.
class ProminentButtonStyle {
public:
    ProminentButtonStyle() = delete;

    static void apply(QPushButton* button);
    static void apply(QPushButton* button, const char* icon);
};
