// Runs a program to its end and collects what it wrote and its exit status.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ProgramResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

struct RunOptions {
    std::string directory;  // current directory of the program; empty: ours
    std::string stdoutFile;  // standard output goes there instead of being collected
};

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const RunOptions& options = {});

}  // namespace testsupport
