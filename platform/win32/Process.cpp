// Win32 backend: the process's error mode at start-up.
#include "platform/Process.h"

#include "platform/win32/System.h"

namespace platform {

void PrepareProcess() { SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS); }

}  // namespace platform
