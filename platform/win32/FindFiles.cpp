// Win32 backend: the directory enumeration, forwarded to FindFirstFileA and
// FindNextFileA (FindFirstFileW for long names). The records are copied
// into ours, whose name field is wider than the system's.
#include <cstring>
#include <mutex>
#include <set>

#include "platform/win32/LongPath.h"

namespace api {

namespace {

using platform::win32::CopyCut;

// Searches begun with the wide function, so their next entries come from
// it too.
class WideSearches {
public:
    void Add(HANDLE handle) {
        std::lock_guard lock(mutex_);
        handles_.insert(handle);
    }
    bool Contains(HANDLE handle) {
        std::lock_guard lock(mutex_);
        return handles_.count(handle) != 0;
    }
    void Remove(HANDLE handle) {
        std::lock_guard lock(mutex_);
        handles_.erase(handle);
    }

private:
    std::mutex mutex_;
    std::set<HANDLE> handles_;
};

WideSearches& Wide() {
    static WideSearches searches;
    return searches;
}

template <typename SystemRecord>
void CopyTimesAndSizes(const SystemRecord& from, WIN32_FIND_DATAA& to) {
    std::memset(&to, 0, sizeof to);
    to.dwFileAttributes = from.dwFileAttributes;
    std::memcpy(&to.ftCreationTime, &from.ftCreationTime, sizeof to.ftCreationTime);
    std::memcpy(&to.ftLastAccessTime, &from.ftLastAccessTime, sizeof to.ftLastAccessTime);
    std::memcpy(&to.ftLastWriteTime, &from.ftLastWriteTime, sizeof to.ftLastWriteTime);
    to.nFileSizeHigh = from.nFileSizeHigh;
    to.nFileSizeLow = from.nFileSizeLow;
    to.dwReserved0 = from.dwReserved0;
    to.dwReserved1 = from.dwReserved1;
}

void Copy(const ::WIN32_FIND_DATAA& from, WIN32_FIND_DATAA& to) {
    CopyTimesAndSizes(from, to);
    CopyCut(to.cFileName, sizeof to.cFileName, from.cFileName);
    CopyCut(to.cAlternateFileName, sizeof to.cAlternateFileName, from.cAlternateFileName);
}

void Copy(const ::WIN32_FIND_DATAW& from, WIN32_FIND_DATAA& to) {
    CopyTimesAndSizes(from, to);
    CopyCut(to.cFileName, sizeof to.cFileName, platform::win32::Narrow(from.cFileName));
    CopyCut(to.cAlternateFileName, sizeof to.cAlternateFileName, platform::win32::Narrow(from.cAlternateFileName));
}

HANDLE FromSystem(::HANDLE handle) { return reinterpret_cast<HANDLE>(handle); }
::HANDLE ToSystem(HANDLE handle) { return reinterpret_cast<::HANDLE>(handle); }

}  // namespace

HANDLE FindFirstFileA(const char* lpFileName, WIN32_FIND_DATAA* lpFindFileData) {
    if (lpFileName == nullptr || lpFindFileData == nullptr) return INVALID_HANDLE_VALUE;
    const auto name = platform::win32::ToSystemName(lpFileName);
    if (!name) return INVALID_HANDLE_VALUE;
    if (!name->isLong) {
        ::WIN32_FIND_DATAA found{};
        const HANDLE handle = FromSystem(::FindFirstFileA(name->text.c_str(), &found));
        if (handle != INVALID_HANDLE_VALUE) Copy(found, *lpFindFileData);
        return handle;
    }
    ::WIN32_FIND_DATAW found{};
    const HANDLE handle = FromSystem(::FindFirstFileW(platform::win32::ExtendedPath(name->text).c_str(), &found));
    if (handle == INVALID_HANDLE_VALUE) return handle;
    Copy(found, *lpFindFileData);
    Wide().Add(handle);
    return handle;
}

BOOL FindNextFileA(HANDLE hFindFile, WIN32_FIND_DATAA* lpFindFileData) {
    if (lpFindFileData == nullptr || hFindFile == INVALID_HANDLE_VALUE || hFindFile == 0) return FALSE;
    if (Wide().Contains(hFindFile)) {
        ::WIN32_FIND_DATAW found{};
        if (!::FindNextFileW(ToSystem(hFindFile), &found)) return FALSE;
        Copy(found, *lpFindFileData);
        return TRUE;
    }
    ::WIN32_FIND_DATAA found{};
    if (!::FindNextFileA(ToSystem(hFindFile), &found)) return FALSE;
    Copy(found, *lpFindFileData);
    return TRUE;
}

BOOL FindClose(HANDLE hFindFile) {
    if (hFindFile == INVALID_HANDLE_VALUE || hFindFile == 0) return FALSE;
    Wide().Remove(hFindFile);
    return ::FindClose(ToSystem(hFindFile)) ? TRUE : FALSE;
}

}  // namespace api
