/*
 * Tells a palette's appearance from its window colour, a lightness of exactly 0.5 being light.
 */
#include "Theme/ColorScheme.h"

#include <QPalette>

ColorScheme colorSchemeOf(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? ColorScheme::Dark : ColorScheme::Light;
}
