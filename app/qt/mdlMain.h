// Start-up over Qt widgets: how Main shows the search window.
#pragma once

#include <functional>

#include "app/mdlMain.h"
#include "ui/qt/frmTestFileSearch.h"

namespace mdlMain {

// Puts the start arguments' folder and pattern into the window, shows it
// at its normal size (so its layout pass runs for it), then minimised when
// asked; with --search, one search runs once the event loop takes over.
// `then`, when given, runs from the event loop after that (or at once there).
void ShowSearchWindow(frmTestFileSearch& window, const StartRequest& request, std::function<void()> then = {});

// Main, with `shown` called from the event loop once the window is shown
// and its --search has run; for tests, which end the program there.
int RunWindow(int argc, char** argv, const std::function<void(frmTestFileSearch&)>& shown);

}  // namespace mdlMain
