// Win32 backend: the process's error mode at start-up, its arguments and
// the computer's name; the thread's time.
#include "platform/Process.h"

#include <cstdint>

#include "platform/CommandLine.h"
#include "platform/win32/System.h"

namespace platform {

void PrepareProcess() { SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS); }

std::string ComputerName() {
    char name[256] = {};
    DWORD size = sizeof name;
    if (!GetComputerNameExA(ComputerNameDnsHostname, name, &size)) return {};
    return std::string(name, size);
}

std::vector<std::string> ProgramArguments(int, char**) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return CommandLineArguments(reinterpret_cast<const char16_t*>(GetCommandLineW()));
}

// Both times count 100-nanosecond units; the creation and exit times are
// points in time, not used here. The system keeps no count of waits.
ThreadUsage ThreadUsageNow() {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return {};
    const auto units = [](const FILETIME& time) {
        return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return {std::chrono::nanoseconds(static_cast<std::int64_t>((units(kernel) + units(user)) * 100)), -1};
}

}  // namespace platform
