#pragma once

// What Qt WebEngine needs of the process before the application object
// exists: contexts shared with the GPU process, and, for root only, where
// Chromium's sandbox cannot start, the sandbox turned off.
namespace WebEngineSetup {

void prepareBeforeApplication();

}
