#pragma once

#include <QColor>

class QWidget;

// The frame both quick-add cards share: the card inset and surface, with a
// one-point outline in the card's own colour at 30 % opacity.
namespace QuickAddCardFrame {

void apply(QWidget* card, const QColor& outline);

}
