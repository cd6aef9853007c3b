// Start-up over the system's controls: how Main shows the search window.
#pragma once

#include <string>

#include "app/mdlMain.h"
#include "ui/win32/frmTestFileSearch.h"

namespace mdlMain {

// Puts the start arguments' folder and pattern into the window, shows it
// at its normal size (so its layout pass runs for it), then minimised for
// -st; with --search, one search runs once the message loop takes over.
void ShowSearchWindow(frmTestFileSearch& window, const StartRequest& request);

}  // namespace mdlMain
