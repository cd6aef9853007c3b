// Win32 backend: drive types, volume facts and network tests, forwarded
// to the system for the volume that holds a root's (mapped) folder.
#include <string>

#include "platform/HostPaths.h"
#include "platform/win32/LongPath.h"

namespace {

bool IsRootText(std::string_view text) {
    if (text.size() == 1 && platform::IsPathSeparator(text[0])) return true;
    if (text.size() == 3 && platform::HasDriveSpec(text) && platform::IsPathSeparator(text[2])) return true;
    const auto share = platform::SplitShareName(text);
    return share && !share->share.empty() && share->rest.size() == 1;
}

// The root of the volume that holds what a root text maps to: "C:\" for
// "C:\" itself, the volume of the folder for a drive mapped by the layer.
// nullopt for a text that is no root. A null root is the current drive.
std::optional<std::wstring> VolumeRoot(const char* root) {
    if (root == nullptr) return std::wstring();
    if (!IsRootText(root)) return std::nullopt;
    const auto name = platform::win32::ToSystemName(root);
    if (!name) return std::nullopt;
    const std::wstring wide = platform::win32::Widen(name->text);
    if (name->text == root) return wide;
    wchar_t volume[MAX_PATH + 1] = {};
    if (!GetVolumePathNameW(wide.c_str(), volume, MAX_PATH)) return std::nullopt;
    return std::wstring(volume);
}

const wchar_t* OrNull(const std::wstring& root) { return root.empty() ? nullptr : root.c_str(); }

}  // namespace

namespace api {

std::uint32_t GetDriveTypeA(const char* lpRootPathName) {
    if (lpRootPathName != nullptr) {
        const std::string_view text(lpRootPathName);
        if (const auto share = platform::SplitShareName(text)) {
            const auto found = platform::FindShare(share->server, share->share);
            if (found && found->remote && IsRootText(text)) return DRIVE_REMOTE;
        }
    }
    const auto root = VolumeRoot(lpRootPathName);
    if (!root) return DRIVE_NO_ROOT_DIR;
    return ::GetDriveTypeW(OrNull(*root));
}

BOOL GetVolumeInformationA(const char* lpRootPathName, char* lpVolumeNameBuffer, DWORD nVolumeNameSize,
                           DWORD* lpVolumeSerialNumber, DWORD* lpMaximumComponentLength, DWORD* lpFileSystemFlags,
                           char* lpFileSystemNameBuffer, DWORD nFileSystemNameSize) {
    const auto root = VolumeRoot(lpRootPathName);
    if (!root) return FALSE;
    const std::string narrowRoot = platform::win32::Narrow(*root);
    ::DWORD serial = 0, longest = 0, flags = 0;
    if (!::GetVolumeInformationA(root->empty() ? nullptr : narrowRoot.c_str(), lpVolumeNameBuffer, nVolumeNameSize,
                                 &serial, &longest, &flags, lpFileSystemNameBuffer, nFileSystemNameSize))
        return FALSE;
    if (lpVolumeSerialNumber != nullptr) *lpVolumeSerialNumber = serial;
    if (lpMaximumComponentLength != nullptr) *lpMaximumComponentLength = longest;
    if (lpFileSystemFlags != nullptr) *lpFileSystemFlags = flags;
    return TRUE;
}

BOOL PathIsNetworkPathA(const char* pszPath) {
    if (pszPath == nullptr) return FALSE;
    // A share of the layer is as much a "\\" text as any other: ask with the
    // text given, not the folder it maps to.
    if (platform::SplitShareName(pszPath)) return ::PathIsNetworkPathA(pszPath) ? TRUE : FALSE;
    const auto name = platform::win32::ToSystemName(pszPath);
    if (!name) return FALSE;
    return ::PathIsNetworkPathA(name->text.c_str()) ? TRUE : FALSE;
}

}  // namespace api
