// What every program of ours asks of the system before anything else.
#pragma once

#include <chrono>
#include <cstdint>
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

// What the calling thread has used of the system so far.
struct ThreadUsage {
    // Processor time, user and kernel together (Win32: counted by the
    // system in clock ticks, so only sums over many short spans are close).
    std::chrono::nanoseconds cpu{};
    // How often it gave up the processor to wait (on a device, a lock, a
    // sleep), as opposed to being made to by other threads; -1 where the
    // system does not count it (Win32).
    std::int64_t waits = -1;
};
// POSIX: getrusage(RUSAGE_THREAD); Win32: GetThreadTimes. Zeros when the
// system gives nothing.
ThreadUsage ThreadUsageNow();

}  // namespace platform
