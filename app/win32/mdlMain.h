// Start-up over the system's controls: how Main shows the search window.
#pragma once

#include <string>

#include "app/mdlMain.h"
#include "ui/win32/frmTestFileSearch.h"

namespace mdlMain {

// Puts the start arguments' folder and pattern into the window, shows it
// as its starter asked (the first ShowWindow takes WinMain's nCmdShow, as
// ShowWindow's documentation says), then minimised for -st, so that it
// comes back as the starter asked; with --search, one search runs once the
// message loop takes over.
void ShowSearchWindow(frmTestFileSearch& window, const StartRequest& request, int showCommand = SW_SHOWNORMAL);

}  // namespace mdlMain
