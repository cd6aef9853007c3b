// What every program of ours asks of the system before anything else.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// On Windows: a drive without a disk (an empty card reader, a DVD drive)
// fails the call that reaches it instead of raising a "no disk" dialog that
// blocks the program; the error mode the program was started with is kept
// otherwise. Nothing to do on Linux.
void PrepareProcess();

// This computer's own host name (POSIX: gethostname; Win32: its DNS host
// name, GetComputerNameExA), or empty when the system gives none.
std::string ComputerName();

// The program's arguments after its own name, as UTF-8. On Windows they
// come from the system's own command line (GetCommandLineW), split as the
// window splits it (platform/CommandLine.h), not by the C run time, whose
// rule turns the "\"" of "C:\My Music\" into a quote; on Linux argv.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The processor time the calling thread has used, user and kernel together
// (POSIX: CLOCK_THREAD_CPUTIME_ID; Win32: GetThreadTimes, counted by the
// system in clock ticks, so only sums over many short spans are close);
// zero when the system gives none.
std::chrono::nanoseconds ThreadCpuTime();

}  // namespace platform
