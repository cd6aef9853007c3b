// Start-up over the system's controls: how Main shows the search window.
#pragma once

#include <functional>
#include <string>

#include "app/mdlMain.h"
#include "ui/win32/frmTestFileSearch.h"

namespace mdlMain {

// Puts the start arguments' folder and pattern into the window, shows it
// as its starter asked (the first ShowWindow takes WinMain's nCmdShow, as
// ShowWindow's documentation says), then minimised for -st, so that it
// comes back as the starter asked; -r ticks Search In Subdirectories?;
// with --search, one search runs once the message loop takes over.
void ShowSearchWindow(frmTestFileSearch& window, const StartRequest& request, int showCommand = SW_SHOWNORMAL);

// How the program says the usage, or a usage error, with no console to
// write to: a message box (the tests record it instead).
using SayUsage = std::function<void(const std::string& text, bool error)>;
void UsageMessageBox(const std::string& text, bool error);
// Main with its way of saying the usage given.
int Main(const std::string& commandLine, const SayUsage& say, int showCommand = SW_SHOWNORMAL);

}  // namespace mdlMain
