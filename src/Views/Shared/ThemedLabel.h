#pragma once

#include "Theme/ThemedText.h"

class QColor;
class QFont;
class QLabel;

// A plain-text label in a theme font and text level: the names, captions and
// notes of forms and lists.
namespace ThemedLabel {

QLabel* make(const QString& text, const QFont& font, ThemedText::Level level, QWidget* parent);
// The small capitals heading a panel's part ("PROPERTIES"): caption2,
// tertiary, letters a point apart. The text is shown as given.
QLabel* panelHeader(const QString& text, QWidget* parent);
// A named symbol alone, `size` pixels wide, in one colour.
QLabel* symbol(const QString& name, const QColor& color, int size, QWidget* parent);
// A warning of a form: the warning symbol, `symbolSize` pixels wide, beside
// the text wrapped in the adaptive caption font, secondary. The text's
// label is returned; the row holding both is its parent.
QLabel* warning(const QString& text, int symbolSize, QWidget* parent);

}
