// Win32 backend: the process's error mode at start-up, and the computer's name.
#include "platform/Process.h"

#include "platform/win32/System.h"

namespace platform {

void PrepareProcess() { SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS); }

std::string ComputerName() {
    char name[256] = {};
    DWORD size = sizeof name;
    if (!GetComputerNameExA(ComputerNameDnsHostname, name, &size)) return {};
    return std::string(name, size);
}

}  // namespace platform
