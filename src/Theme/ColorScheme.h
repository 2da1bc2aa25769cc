#pragma once

class QPalette;

// The two appearances a window can be drawn in.
enum class ColorScheme { Light, Dark };

// The appearance a palette stands for: dark when its window colour is dark.
// Widgets read it from their own palette, so a colour resolves by the window
// it is drawn in rather than by a global flag.
ColorScheme colorSchemeOf(const QPalette& palette);
