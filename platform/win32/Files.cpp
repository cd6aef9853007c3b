// Win32 backend: opening files, the handle information record, file times
// and short names, forwarded to the system's functions of the same names.
#include <cstring>
#include <string>

#include "platform/HostPaths.h"
#include "platform/win32/LongPath.h"

namespace {

using platform::win32::CopyCut;

constexpr api::WORD kRecordBytes = 136;  // the system's own record, without our two tail bytes

using platform::win32::SystemName;

::HANDLE ToSystem(api::HANDLE handle) { return reinterpret_cast<::HANDLE>(handle); }

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A share of the layer registered as remote stands for another machine's disk.
bool OnFixedDisk(std::string_view given, const SystemName& name) {
    if (const auto share = platform::SplitShareName(given)) {
        const auto found = platform::FindShare(share->server, share->share);
        if (found && found->remote) return false;
    }
    wchar_t root[MAX_PATH + 1] = {};
    return GetVolumePathNameW(name.full.c_str(), root, MAX_PATH) && GetDriveTypeW(root) == api::DRIVE_FIXED;
}

api::HFILE FromSystemFile(::HANDLE file, api::OFSTRUCT& record) {
    if (file == reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE)) {
        record.nErrCode = static_cast<api::WORD>(GetLastError());
        return api::HFILE_ERROR;
    }
    record.nErrCode = 0;
    return static_cast<api::HFILE>(reinterpret_cast<std::intptr_t>(file));
}

// The file's facts without its data. Asking for the attributes alone meets
// no share mode (a file another program holds locked against reading still
// answers) and reads nothing (a cloud placeholder is not fetched). Links
// are followed, as OpenFile follows them; folders fail, as with OpenFile.
api::HFILE OpenForFacts(const SystemName& name, api::OFSTRUCT& record) {
    const ::HANDLE file = CreateFileW(platform::win32::ExtendedPath(name).c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    return FromSystemFile(file, record);
}

// OpenFile for names it cannot take (long, or beyond ASCII): the same
// record, the same handle, by way of CreateFileW.
api::HFILE OpenWide(const SystemName& name, api::OFSTRUCT& record) {
    const ::HANDLE file = CreateFileW(platform::win32::WideName(name).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    return FromSystemFile(file, record);
}

// OpenFile "does not support Unicode file names" and reads its text in the
// active code page: only a short name in plain ASCII reaches it.
bool OpenFileTakes(const SystemName& name) {
    return !platform::win32::OpenFileRefuses(name) && !platform::win32::NeedsWide(name);
}

api::HFILE OpenShort(const SystemName& name, api::OFSTRUCT& record) {
    ::OFSTRUCT system{};
    const api::HFILE file = ::OpenFile(name.text.c_str(), &system, api::OF_READ);
    static_assert(sizeof system == offsetof(api::OFSTRUCT, tail));
    std::memcpy(&record, &system, sizeof system);
    return file;
}

// The system's short form of a mapped name, by the wide function for long ones.
std::optional<std::string> SystemShortName(const platform::win32::SystemName& name) {
    const std::wstring wide = platform::win32::WideName(name);
    const DWORD needed = ::GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (needed == 0) return std::nullopt;
    std::wstring out(needed, L'\0');
    const DWORD length = ::GetShortPathNameW(wide.c_str(), out.data(), needed);
    if (length == 0 || length >= needed) return std::nullopt;
    out.resize(length);
    return platform::win32::WithoutExtendedPrefix(platform::win32::Narrow(out));
}

// The root of a given name that a drive or share of the layer maps ("T:",
// "\\server\share"), and the system folder it stands for.
struct LayerRoot {
    std::string_view given;
    std::string folder;
};
std::optional<LayerRoot> RootOf(std::string_view text) {
    if (const auto name = platform::SplitShareName(text)) {
        auto share = platform::FindShare(name->server, name->share);
        if (!share) return std::nullopt;
        return LayerRoot{text.substr(0, text.size() - name->rest.size()), std::move(share->folder)};
    }
    if (!platform::HasDriveSpec(text) || text.size() < 3 || !platform::IsPathSeparator(text[2])) return std::nullopt;
    auto folder = platform::DriveFolder(text[0]);
    if (!folder) return std::nullopt;
    return LayerRoot{text.substr(0, 2), std::move(*folder)};
}

// A short name keeps the root it was given, as on a drive made with "subst":
// the system shortens only what lies below a layer's drive or share.
std::string InGivenRoot(std::string_view given, const std::string& systemShort) {
    const auto root = RootOf(given);
    if (!root) return systemShort;
    const auto folder = platform::win32::ToSystemName(root->folder);
    const auto shortFolder = folder ? SystemShortName(*folder) : std::nullopt;
    if (!shortFolder) return systemShort;
    std::string_view prefix(*shortFolder);
    while (!prefix.empty() && platform::IsPathSeparator(prefix.back())) prefix.remove_suffix(1);
    if (systemShort.size() < prefix.size() || rt::FoldText(std::string_view(systemShort).substr(0, prefix.size())) != rt::FoldText(prefix))
        return systemShort;
    return std::string(root->given) + systemShort.substr(prefix.size());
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
    // Where the facts-only open fails, the ways of opening for reading.
    HFILE file = OpenForFacts(*name, *lpReOpenBuff);
    if (file == HFILE_ERROR)
        file = OpenFileTakes(*name) ? OpenShort(*name, *lpReOpenBuff) : OpenWide(*name, *lpReOpenBuff);
    lpReOpenBuff->cBytes = kRecordBytes;
    // Wine 8 leaves fFixedDisk 0 on a fixed disk: one rule for every way of opening.
    lpReOpenBuff->fFixedDisk = file != HFILE_ERROR && OnFixedDisk(lpFileName, *name) ? 1 : 0;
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
    const auto found = SystemShortName(*name);
    if (!found) return 0;
    const std::string text = InGivenRoot(lpszLongPath, *found);
    if (lpszShortPath == nullptr || text.size() >= cchBuffer) return static_cast<DWORD>(text.size() + 1);
    std::memcpy(lpszShortPath, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

}  // namespace api
