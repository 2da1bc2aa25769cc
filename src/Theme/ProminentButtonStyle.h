#pragma once

class QPushButton;

// The bordered prominent button: the accent colour filled behind dark text,
// faded while the button is disabled.
class ProminentButtonStyle {
public:
    ProminentButtonStyle() = delete;

    static void apply(QPushButton* button);
};
