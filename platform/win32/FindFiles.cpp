// Win32 backend: the directory enumeration, forwarded to FindFirstFileExW
// and FindNextFileW. The single-byte functions fail on a name whose UTF-8
// does not fit their 260-byte record; ours holds every name whole, so the
// wide records are turned into UTF-8 here. The system's last error passes
// through untouched: "no more files" ends a listing, anything else is the
// folder's problem (platform/ListingEnd.h).
#include <cstring>

#include "platform/win32/LongPath.h"

namespace api {

namespace {

using platform::win32::CopyCut;

void Copy(const ::WIN32_FIND_DATAW& from, WIN32_FIND_DATAA& to) {
    std::memset(&to, 0, sizeof to);
    to.dwFileAttributes = from.dwFileAttributes;
    std::memcpy(&to.ftCreationTime, &from.ftCreationTime, sizeof to.ftCreationTime);
    std::memcpy(&to.ftLastAccessTime, &from.ftLastAccessTime, sizeof to.ftLastAccessTime);
    std::memcpy(&to.ftLastWriteTime, &from.ftLastWriteTime, sizeof to.ftLastWriteTime);
    to.nFileSizeHigh = from.nFileSizeHigh;
    to.nFileSizeLow = from.nFileSizeLow;
    // The reparse tag where the attributes hold FILE_ATTRIBUTE_REPARSE_POINT.
    to.dwReserved0 = from.dwReserved0;
    to.dwReserved1 = from.dwReserved1;
    // No 8.3 name: the basic listing asks for none.
    CopyCut(to.cFileName, sizeof to.cFileName, platform::win32::Narrow(from.cFileName));
}

HANDLE FromSystem(::HANDLE handle) { return reinterpret_cast<HANDLE>(handle); }
::HANDLE ToSystem(HANDLE handle) { return reinterpret_cast<::HANDLE>(handle); }

}  // namespace

HANDLE FindFirstFileA(const char* lpFileName, WIN32_FIND_DATAA* lpFindFileData) {
    if (lpFileName == nullptr || lpFindFileData == nullptr) return INVALID_HANDLE_VALUE;
    const auto name = platform::win32::ToSystemName(lpFileName);
    if (!name) return INVALID_HANDLE_VALUE;
    const std::wstring wide = platform::win32::WideSearchPath(*name);
    ::WIN32_FIND_DATAW found{};
    // No 8.3 names asked (no caller reads them), and the folder read in
    // large batches: a search lists every folder to its end.
    const HANDLE handle = FromSystem(
        ::FindFirstFileExW(wide.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (handle != INVALID_HANDLE_VALUE) Copy(found, *lpFindFileData);
    return handle;
}

BOOL FindNextFileA(HANDLE hFindFile, WIN32_FIND_DATAA* lpFindFileData) {
    if (lpFindFileData == nullptr || hFindFile == INVALID_HANDLE_VALUE || hFindFile == 0) return FALSE;
    ::WIN32_FIND_DATAW found{};
    if (!::FindNextFileW(ToSystem(hFindFile), &found)) return FALSE;
    Copy(found, *lpFindFileData);
    return TRUE;
}

BOOL FindClose(HANDLE hFindFile) {
    if (hFindFile == INVALID_HANDLE_VALUE || hFindFile == 0) return FALSE;
    return ::FindClose(ToSystem(hFindFile)) ? TRUE : FALSE;
}

}  // namespace api
