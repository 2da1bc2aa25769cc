#pragma once

#include "Theme/ColorScheme.h"

#include <QPalette>
#include <QString>

class AppThemeManager;

// Puts the theme on the whole application at once: one palette for every
// widget and one style sheet for the widgets marked by the style pieces
// (cards, fields, text levels). Changing either re-polishes every open widget,
// so a change of appearance recolours open windows without a restart.
class ApplicationTheme {
public:
    ApplicationTheme() = delete;

    static QPalette palette(ColorScheme scheme);
    static QString styleSheet(ColorScheme scheme);
    static void apply(ColorScheme scheme);
    // Applies the manager's scheme now and again on every change of it.
    static void follow(AppThemeManager& manager);
};
