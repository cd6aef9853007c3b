// Win32 backend: the process's error mode at start-up, its arguments and
// the computer's name, a thread's clock.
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

std::optional<ThreadUse> ThreadUsage() {
    ::FILETIME created{}, ended{}, kernel{}, user{};
    if (!GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user)) return std::nullopt;
    const auto units = [](const ::FILETIME& time) {
        return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return ThreadUse{std::chrono::nanoseconds(static_cast<std::int64_t>((units(kernel) + units(user)) * 100)), {}};
}

}  // namespace platform
