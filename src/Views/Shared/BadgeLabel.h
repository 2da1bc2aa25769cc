#pragma once

#include <QColor>
#include <QMargins>

class QFont;
class QLabel;
class QString;
class QWidget;

// The small word that marks a row ("Production", "Dual", "Built-in"): plain
// text in its ink on a filled, rounded background. `padding` is in pixels
// around the text; a radius of half the label's height makes a capsule.
namespace BadgeLabel {

QLabel* make(const QString& text, const QFont& font, const QColor& ink, const QColor& fill, QMargins padding,
             int cornerRadius, QWidget* parent);
// The ink at 15 % opacity behind it, as coloured badges are filled.
QColor wash(const QColor& ink);

}
