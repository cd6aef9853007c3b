// Start-up over the system's controls: how Main shows the search window.
#pragma once

#include "platform/win32/System.h"

#include <string>

namespace mdlMain {

// Shows the window at its normal size, so its layout pass runs for it, and
// then, for the argument text "-st" exactly, minimised.
void ShowSearchWindow(HWND window, const std::string& argumentText);

}  // namespace mdlMain
