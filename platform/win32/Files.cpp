// Win32 backend: opening files, the handle information record, file times
// and short names, forwarded to the system's functions of the same names.
#include <cstring>
#include <string>

#include "platform/HostPaths.h"
#include "platform/win32/LongPath.h"

namespace {

using platform::win32::CopyCut;

constexpr api::WORD kRecordBytes = 136;  // the system's own record, without our two tail bytes
// The longest name OpenFile takes; longer ones are opened as CreateFileW
// opens them.
constexpr std::size_t kOpenFileLimit = 127;

::HANDLE ToSystem(api::HANDLE handle) { return reinterpret_cast<::HANDLE>(handle); }

std::string FullPathOf(const std::string& name) {
    return platform::win32::WithoutExtendedPrefix(platform::win32::Narrow(platform::win32::ExtendedPath(name)));
}

bool OnFixedDisk(const std::string& fullPath) {
    const std::wstring wide = platform::win32::Widen(fullPath);
    wchar_t root[MAX_PATH + 1] = {};
    return GetVolumePathNameW(wide.c_str(), root, MAX_PATH) && GetDriveTypeW(root) == api::DRIVE_FIXED;
}

// OpenFile for names it refuses for their length: the same record, the
// same handle, by way of CreateFileW and the "\\?\" form.
api::HFILE OpenLong(const std::string& name, api::OFSTRUCT& record) {
    const std::string full = FullPathOf(name);
    CopyCut(record.szPathName, sizeof record.szPathName, full);
    const ::HANDLE file = CreateFileW(platform::win32::ExtendedPath(name).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE)) {
        record.nErrCode = static_cast<api::WORD>(GetLastError());
        return api::HFILE_ERROR;
    }
    record.fFixedDisk = OnFixedDisk(full) ? 1 : 0;
    record.nErrCode = 0;
    return static_cast<api::HFILE>(reinterpret_cast<std::intptr_t>(file));
}

}  // namespace

namespace api {

HFILE OpenFile(const char* lpFileName, OFSTRUCT* lpReOpenBuff, std::uint32_t uStyle) {
    if (lpReOpenBuff == nullptr) return HFILE_ERROR;
    lpReOpenBuff->cBytes = kRecordBytes;
    const auto name = lpFileName == nullptr ? std::nullopt : platform::win32::ToSystemName(lpFileName);
    if (!name || uStyle != OF_READ) {
        lpReOpenBuff->nErrCode = name ? ERROR_INVALID_PARAMETER : ERROR_PATH_NOT_FOUND;
        return HFILE_ERROR;
    }
    HFILE file = HFILE_ERROR;
    if (name->text.size() > kOpenFileLimit) {
        file = OpenLong(name->text, *lpReOpenBuff);
    } else {
        ::OFSTRUCT record{};
        file = ::OpenFile(name->text.c_str(), &record, OF_READ);
        static_assert(sizeof record == offsetof(OFSTRUCT, tail));
        std::memcpy(lpReOpenBuff, &record, sizeof record);
    }
    // The name as given, not as a drive of the layer maps it.
    CopyCut(lpReOpenBuff->szPathName, sizeof lpReOpenBuff->szPathName, platform::FullPathText(lpFileName));
    return file;
}

BOOL CloseHandle(HANDLE hObject) {
    if (hObject == HFILE_ERROR || hObject == 0) return FALSE;
    return ::CloseHandle(ToSystem(hObject)) ? TRUE : FALSE;
}

BOOL GetFileInformationByHandle(HANDLE hFile, BY_HANDLE_FILE_INFORMATION* lpFileInformation) {
    if (lpFileInformation == nullptr) return FALSE;
    ::BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(ToSystem(hFile), &info)) return FALSE;
    static_assert(sizeof info == sizeof *lpFileInformation);
    std::memcpy(lpFileInformation, &info, sizeof info);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, SYSTEMTIME* lpSystemTime) {
    if (lpFileTime == nullptr || lpSystemTime == nullptr) return FALSE;
    ::FILETIME time{lpFileTime->dwLowDateTime, lpFileTime->dwHighDateTime};
    ::SYSTEMTIME parts{};
    if (!::FileTimeToSystemTime(&time, &parts)) return FALSE;
    static_assert(sizeof parts == sizeof *lpSystemTime);
    std::memcpy(lpSystemTime, &parts, sizeof parts);
    return TRUE;
}

DWORD GetShortPathNameA(const char* lpszLongPath, char* lpszShortPath, DWORD cchBuffer) {
    if (lpszLongPath == nullptr) return 0;
    const auto name = platform::win32::ToSystemName(lpszLongPath);
    if (!name) return 0;
    if (!name->isLong) return ::GetShortPathNameA(name->text.c_str(), lpszShortPath, cchBuffer);
    const std::wstring wide = platform::win32::ExtendedPath(name->text);
    std::wstring out(wide.size() + 1, L'\0');
    const DWORD length = ::GetShortPathNameW(wide.c_str(), out.data(), static_cast<DWORD>(out.size()));
    if (length == 0 || length >= out.size()) return 0;
    out.resize(length);
    const std::string text = platform::win32::WithoutExtendedPrefix(platform::win32::Narrow(out));
    if (lpszShortPath == nullptr || text.size() >= cchBuffer) return static_cast<DWORD>(text.size() + 1);
    std::memcpy(lpszShortPath, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

}  // namespace api
