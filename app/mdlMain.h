// Start-up: identity values, the controls, and the search window shown
// normally or, for the argument text "-st" exactly, minimised.
#pragma once

#include <string>

namespace mdlMain {

// The program's arguments after its own name, joined by single blanks.
std::string ArgumentText(int argc, const char* const* argv);
// True only for the exact text "-st".
bool StartsMinimised(const std::string& argumentText);
// Runs the program; returns its exit code when the window has been closed.
// Qt's front end takes the arguments as the C run time splits them; the
// system's takes the command line as the system gives it after the program
// name.
int Main(int argc, char** argv);
int Main(const std::string& argumentText);

}  // namespace mdlMain
