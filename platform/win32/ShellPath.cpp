// Win32 backend: the shell's path text functions, forwarded to shlwapi.
#include <cstring>
#include <string>

#include "platform/win32/System.h"

namespace {

// The part of a text that can hold its root: up to the fourth "\" for
// "\\server\share\" and "\\?\C:\", else the first three characters.
std::size_t RootReach(const char* path) {
    const std::size_t length = std::strlen(path);
    if (path[0] != '\\' || path[1] != '\\') return std::min<std::size_t>(length, 3);
    std::size_t separators = 0;
    for (std::size_t i = 0; i < length; ++i)
        if (path[i] == '\\' && ++separators == 4) return i + 1;
    return length;
}

}  // namespace

namespace api {

// The system's function strips one element at a time, which takes minutes
// on a text of a megabyte: it gets the part that can hold the root only.
BOOL PathStripToRootA(char* pszPath) {
    if (pszPath == nullptr) return FALSE;
    std::string reach(pszPath, RootReach(pszPath));
    const BOOL rooted = ::PathStripToRootA(reach.data()) ? TRUE : FALSE;
    std::memcpy(pszPath, reach.c_str(), std::strlen(reach.c_str()) + 1);
    return rooted;
}

int PathGetDriveNumberA(const char* pszPath) { return pszPath == nullptr ? -1 : ::PathGetDriveNumberA(pszPath); }

BOOL PathIsUNCA(const char* pszPath) { return pszPath != nullptr && ::PathIsUNCA(pszPath) ? TRUE : FALSE; }

BOOL PathIsUNCServerA(const char* pszPath) { return pszPath != nullptr && ::PathIsUNCServerA(pszPath) ? TRUE : FALSE; }

BOOL PathIsUNCServerShareA(const char* pszPath) {
    return pszPath != nullptr && ::PathIsUNCServerShareA(pszPath) ? TRUE : FALSE;
}

}  // namespace api
