// Win32 backend: the shell's path text functions, forwarded to shlwapi.
#include "platform/win32/System.h"

namespace api {

BOOL PathStripToRootA(char* pszPath) { return pszPath != nullptr && ::PathStripToRootA(pszPath) ? TRUE : FALSE; }

int PathGetDriveNumberA(const char* pszPath) { return pszPath == nullptr ? -1 : ::PathGetDriveNumberA(pszPath); }

BOOL PathIsUNCA(const char* pszPath) { return pszPath != nullptr && ::PathIsUNCA(pszPath) ? TRUE : FALSE; }

BOOL PathIsUNCServerA(const char* pszPath) { return pszPath != nullptr && ::PathIsUNCServerA(pszPath) ? TRUE : FALSE; }

BOOL PathIsUNCServerShareA(const char* pszPath) {
    return pszPath != nullptr && ::PathIsUNCServerShareA(pszPath) ? TRUE : FALSE;
}

}  // namespace api
