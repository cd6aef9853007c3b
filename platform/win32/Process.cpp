// Win32 backend: the process's error mode at start-up, its arguments and
// the computer's name.
#include "platform/Process.h"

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

}  // namespace platform
