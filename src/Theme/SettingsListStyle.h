#pragma once

#include "Theme/ColorScheme.h"

#include <QString>

class QWidget;

// The parts of the settings lists: a section card (the surface at half
// opacity, 1-point border, corners of 8), a row on the surface colour, and a
// badge in the accent colour on a 15 % accent fill with corners of 4.
class SettingsListStyle {
public:
    enum class Part { SectionCard, Row, Badge };

    SettingsListStyle() = delete;

    static void apply(QWidget* widget, Part part);
    static QString styleRules(ColorScheme scheme);
};
