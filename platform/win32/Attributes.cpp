// Win32 backend: GetFileAttributesA and SetFileAttributesA, forwarded (to
// the wide functions for names beyond ASCII or MAX_PATH).
#include "platform/win32/LongPath.h"

namespace api {

DWORD GetFileAttributesA(const char* lpFileName) {
    if (lpFileName == nullptr) return INVALID_FILE_ATTRIBUTES;
    const auto name = platform::win32::ToSystemName(lpFileName);
    if (!name) return INVALID_FILE_ATTRIBUTES;
    if (!platform::win32::NeedsWide(*name)) return ::GetFileAttributesA(name->text.c_str());
    return ::GetFileAttributesW(platform::win32::WideName(*name).c_str());
}

BOOL SetFileAttributesA(const char* lpFileName, DWORD dwFileAttributes) {
    if (lpFileName == nullptr) return FALSE;
    const auto name = platform::win32::ToSystemName(lpFileName);
    if (!name) return FALSE;
    if (!platform::win32::NeedsWide(*name)) return ::SetFileAttributesA(name->text.c_str(), dwFileAttributes) ? TRUE : FALSE;
    return ::SetFileAttributesW(platform::win32::WideName(*name).c_str(), dwFileAttributes) ? TRUE : FALSE;
}

}  // namespace api
