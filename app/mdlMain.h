// Start-up: identity values, the controls, and the search window, shown
// normally or minimised, on the folder and pattern the command line names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommandLine.h"

namespace mdlMain {

// The exit status of a usage error, as tarnwick-find gives it.
inline constexpr int kExitUsage = 2;

// What the command line asks of the window:
//   [-st] [-r] [--search] [-h] [--] [FOLDER [PATTERN]]
// -st starts it minimised; -r (--recursive) ticks Search In
// Subdirectories?; --search runs one search as soon as it is shown; -h
// (--help) asks for the usage instead of a window. FOLDER goes into Look In
// and PATTERN into Files Named, as typed. The options may stand anywhere
// before "--"; after it every argument is a folder or a pattern. Any other
// argument beginning with "-" (but "-" itself), or a third folder or
// pattern, is a usage error, said in `error`: nothing is guessed.
struct StartRequest {
    bool minimised = false;
    bool recursive = false;
    bool search = false;
    bool help = false;
    std::optional<std::string> folder;
    std::optional<std::string> pattern;
    std::string error;  // empty when the arguments are sound
};
StartRequest ReadStartArguments(const std::vector<std::string>& arguments);

// What --help shows, ending in a line break.
std::string UsageText();
// What a usage error says on a console: the error and where the usage is,
// one line.
std::string UsageErrorText(const StartRequest& request);

// The program's arguments after its own name.
std::vector<std::string> Arguments(int argc, const char* const* argv);
// The system's command line after the program's name, split into
// arguments by the rule tarnwick-find shares (platform/CommandLine.h).
using platform::SplitCommandLine;

// Runs the program; returns its exit code when the window has been closed,
// 0 after --help, kExitUsage for a usage error (with no window).
// Qt's front end takes the arguments as the C run time splits them; the
// system's takes the command line as the system gives it after the program
// name, and how its starter asked the window to be shown (WinMain's
// nCmdShow).
int Main(int argc, char** argv);
int Main(const std::string& commandLine, int showCommand);

}  // namespace mdlMain
