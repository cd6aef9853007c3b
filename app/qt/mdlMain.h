// Start-up over Qt widgets: how Main shows the search window.
#pragma once

#include "app/mdlMain.h"
#include "ui/qt/frmTestFileSearch.h"

namespace mdlMain {

// Puts the start arguments' folder and pattern into the window, shows it
// at its normal size (so its layout pass runs for it), then minimised when
// asked; with --search, one search runs once the event loop takes over.
void ShowSearchWindow(frmTestFileSearch& window, const StartRequest& request);

}  // namespace mdlMain
