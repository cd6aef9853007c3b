// Win32 backend: GetFileAttributesA and SetFileAttributesA, forwarded.
#include "platform/win32/LongPath.h"

namespace api {

DWORD GetFileAttributesA(const char* lpFileName) {
    if (lpFileName == nullptr) return INVALID_FILE_ATTRIBUTES;
    const auto name = platform::win32::ToSystemName(lpFileName);
    if (!name) return INVALID_FILE_ATTRIBUTES;
    if (!name->isLong) return ::GetFileAttributesA(name->text.c_str());
    return ::GetFileAttributesW(platform::win32::ExtendedPath(*name).c_str());
}

BOOL SetFileAttributesA(const char* lpFileName, DWORD dwFileAttributes) {
    if (lpFileName == nullptr) return FALSE;
    const auto name = platform::win32::ToSystemName(lpFileName);
    if (!name) return FALSE;
    if (!name->isLong) return ::SetFileAttributesA(name->text.c_str(), dwFileAttributes) ? TRUE : FALSE;
    return ::SetFileAttributesW(platform::win32::ExtendedPath(*name).c_str(), dwFileAttributes) ? TRUE : FALSE;
}

}  // namespace api
