#pragma once

class QScrollArea;
class QWidget;

// Puts a screen's content in a frameless vertical scroll area that fills the
// screen, so a tall settings page scrolls instead of squeezing its rows.
namespace ScrollingPage {

QScrollArea* wrap(QWidget* screen, QWidget* content);

}
