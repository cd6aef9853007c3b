// Start-up: identity values, the controls, and the search window, shown
// normally or minimised, on the folder and pattern the command line names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CommandLine.h"

namespace mdlMain {

// What the command line asks of the window:
//   [-st] [--search] [--] [FOLDER [PATTERN]]
// -st starts it minimised; --search runs one search as soon as it is
// shown; FOLDER goes into Look In and PATTERN into Files Named, as typed.
// The options may stand anywhere before "--"; further arguments are ignored.
struct StartRequest {
    bool minimised = false;
    bool search = false;
    std::optional<std::string> folder;
    std::optional<std::string> pattern;
};
StartRequest ReadStartArguments(const std::vector<std::string>& arguments);

// The program's arguments after its own name.
std::vector<std::string> Arguments(int argc, const char* const* argv);
// The system's command line after the program's name, split into
// arguments by the rule tarnwick-find shares (platform/CommandLine.h).
using platform::SplitCommandLine;

// Runs the program; returns its exit code when the window has been closed.
// Qt's front end takes the arguments as the C run time splits them; the
// system's takes the command line as the system gives it after the program
// name, and how its starter asked the window to be shown (WinMain's
// nCmdShow).
int Main(int argc, char** argv);
int Main(const std::string& commandLine, int showCommand);

}  // namespace mdlMain
