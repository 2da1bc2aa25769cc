#pragma once

#include "Theme/ColorScheme.h"

#include <QString>

class QWidget;

// Gives a widget's text one of the theme's text colours. The colour comes
// from the application style sheet, so it follows a change of appearance.
class ThemedText {
public:
    enum class Level { Primary, Secondary, Tertiary };

    ThemedText() = delete;

    static void apply(QWidget* widget, Level level);
    static QString styleRules(ColorScheme scheme);
};
