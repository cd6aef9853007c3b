// POSIX backend: the shell's path text functions. They look at the text
// alone and treat only "\" as a separator, as the system's own do.
#include <cstring>

#include "platform/mAPIConstants.h"
#include "platform/HostPaths.h"

namespace api {

namespace {

bool StartsUNC(const char* path) { return path[0] == '\\' && path[1] == '\\'; }

bool HasDrive(const char* path) { return platform::HasDriveSpec(path); }

// Length of the "\\server\share" prefix: up to the "\" after the share.
std::size_t UNCRootLength(const char* path) {
    const char* serverEnd = std::strchr(path + 2, '\\');
    if (serverEnd == nullptr) return std::strlen(path);
    const char* shareEnd = std::strchr(serverEnd + 1, '\\');
    return shareEnd == nullptr ? std::strlen(path) : static_cast<std::size_t>(shareEnd - path);
}

// Any character before the ":" makes a drive for the root rule ("1:\" is a
// root); only PathGetDriveNumberA asks for a letter.
bool HasDriveLikeSpec(const char* path) { return path[0] != '\0' && path[1] == ':'; }

// "\\?\C:\..." and "\\.\C:\...": the drive's root after the prefix.
bool IsPrefixedDriveRoot(const char* path) {
    return StartsUNC(path) && (path[2] == '?' || path[2] == '.') && path[3] == '\\' && HasDriveLikeSpec(path + 4) &&
           path[6] == '\\';
}

}  // namespace

BOOL PathStripToRootA(char* pszPath) {
    if (pszPath == nullptr) return FALSE;
    // The system keeps "\\?\C:\" but does not count it as a root.
    if (IsPrefixedDriveRoot(pszPath)) {
        pszPath[7] = '\0';
        return FALSE;
    }
    if (StartsUNC(pszPath)) {
        pszPath[UNCRootLength(pszPath)] = '\0';
        return TRUE;
    }
    if (HasDriveLikeSpec(pszPath)) {
        const bool rooted = pszPath[2] == '\\';
        pszPath[rooted ? 3 : 2] = '\0';
        return rooted ? TRUE : FALSE;
    }
    if (pszPath[0] == '\\') {
        pszPath[1] = '\0';
        return TRUE;
    }
    pszPath[0] = '\0';
    return FALSE;
}

int PathGetDriveNumberA(const char* pszPath) {
    if (pszPath == nullptr || !HasDrive(pszPath)) return -1;
    return rt::FoldAscii(pszPath[0]) - 'A';
}

BOOL PathIsUNCA(const char* pszPath) { return (pszPath != nullptr && StartsUNC(pszPath)) ? TRUE : FALSE; }

BOOL PathIsUNCServerA(const char* pszPath) {
    return (pszPath != nullptr && StartsUNC(pszPath) && std::strchr(pszPath + 2, '\\') == nullptr) ? TRUE : FALSE;
}

BOOL PathIsUNCServerShareA(const char* pszPath) {
    if (pszPath == nullptr || !StartsUNC(pszPath)) return FALSE;
    const char* serverEnd = std::strchr(pszPath + 2, '\\');
    return (serverEnd != nullptr && std::strchr(serverEnd + 1, '\\') == nullptr) ? TRUE : FALSE;
}

}  // namespace api
