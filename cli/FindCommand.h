// tarnwick-find from arguments to exit status.
#pragma once

#include <string>
#include <vector>

namespace cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // no such folder, or the output could not be written
constexpr int kExitUsage = 2;

// Runs the command with the arguments after the program name; writes the
// listing to standard output and messages to standard error.
int RunFind(const std::vector<std::string>& args);

}  // namespace cli
