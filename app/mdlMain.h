// Start-up: identity values, the widget toolkit, and the search window shown
// normally or, for the argument text "-st" exactly, minimised.
#pragma once

#include <string>

namespace mdlMain {

// The program's arguments after its own name, joined by single blanks.
std::string ArgumentText(int argc, const char* const* argv);
// True only for the exact text "-st".
bool StartsMinimised(const std::string& argumentText);
// Runs the program; returns its exit code when the window has been closed.
int Main(int argc, char** argv);

}  // namespace mdlMain
