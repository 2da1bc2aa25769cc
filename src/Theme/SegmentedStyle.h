#pragma once

#include "Theme/ColorScheme.h"

#include <QList>
#include <QString>

class QAbstractButton;

// A segmented switch: checkable buttons side by side, sharing one rounded
// outline, the chosen one filled with the accent colour so the user sees
// which side is on. The screen keeps its own button group; this only marks
// the buttons, in their order, for the application style sheet.
class SegmentedStyle {
public:
    SegmentedStyle() = delete;

    static void apply(const QList<QAbstractButton*>& segments);
    static QString styleRules(ColorScheme scheme);
};
