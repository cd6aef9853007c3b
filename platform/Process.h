// What every program of ours asks of the system before anything else.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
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

// What the calling thread has used so far: its time on a processor, user
// and kernel together, and how often it gave the processor up to wait for
// something (a disk, a server, a lock) rather than being made to. POSIX:
// CLOCK_THREAD_CPUTIME_ID, and getrusage(RUSAGE_THREAD)'s voluntary context
// switches. Win32:
// GetThreadTimes, in 100-nanosecond units but counted by the system's clock
// tick, and no count of waits (the system keeps none per thread).
struct ThreadUse {
    std::chrono::nanoseconds cpu{0};
    std::optional<std::uint64_t> waits;
};
std::optional<ThreadUse> ThreadUsage();

}  // namespace platform
