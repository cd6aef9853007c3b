// Win32 backend: folder identity from the volume serial number and the file
// index that the system gives for an open folder.
#include "platform/FolderIdentity.h"

#include "platform/win32/LongPath.h"

namespace platform {

std::optional<FolderIdentity> IdentifyFolder(std::string_view windowsPath) {
    const auto name = win32::ToSystemName(windowsPath.empty() ? std::string_view(".") : windowsPath);
    if (!name) return std::nullopt;
    // Backup semantics: the only way to open a folder, links followed.
    const ::HANDLE folder = CreateFileW(win32::ExtendedPath(name->text).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == reinterpret_cast<::HANDLE>(api::INVALID_HANDLE_VALUE)) return std::nullopt;
    ::BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(folder, &info) && (info.dwFileAttributes & api::FILE_ATTRIBUTE_DIRECTORY);
    ::CloseHandle(folder);
    if (!ok) return std::nullopt;
    return FolderIdentity{info.dwVolumeSerialNumber,
                          (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// Windows keeps no views of processes and devices among its folders.
bool IsKernelViewFolder(std::string_view) { return false; }

}  // namespace platform
