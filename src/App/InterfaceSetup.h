#pragma once

// Prepares the application's look and language before the first window:
// the application style (LiteralAmpersandStyle), the scroll-wheel guard
// (ScrollWheelGuard), the theme of
// the stored appearance, followed live, and the translation of the stored
// interface language. Call once, right after the QApplication is created.
namespace InterfaceSetup {

void install();

}
