#pragma once

// Ends the program the same way whoever asks (a termination signal, the Quit
// command): open sheets, dialogs and progress windows are answered as their
// Cancel answers them, then the event loop is left, so the quit-time saves
// and the store's normal close run. QApplication::quit() would instead ask
// every window to close and give up when one refuses, as an import sheet
// does that hides only once its screen hears "cancelled".
namespace QuitRequest {

void quit();

}
