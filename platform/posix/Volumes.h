// POSIX backend: what the layer knows about volumes. A Windows root ("X:\",
// "\\server\share\", "\" or none for the current drive) stands for the host
// folder it maps to, and the volume is the file system holding that folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/mAPIConstants.h"

namespace platform::posix {

// The drive type (api::DRIVE_*) of a file system, by its type name as the
// mount table gives it and whether its device is a removable one.
std::uint32_t DriveTypeOfFileSystem(std::string_view type, bool removable);

// The type name that a statfs magic number identifies when it decides the
// drive type by itself ("nfs", "tmpfs", "iso9660", ...); empty otherwise.
std::string_view FileSystemNameOfMagic(std::uint64_t magic);

// The 32-bit volume serial number of a file system, from the two halves of
// the id that statfs gives for it.
api::DWORD VolumeSerialFromFsid(std::uint32_t first, std::uint32_t second);

// What a handle's record and OpenFile tell of the volume of a file.
struct MountFacts {
    std::uint32_t driveType = api::DRIVE_NO_ROOT_DIR;  // api::DRIVE_*
    api::DWORD serial = 0;
};
// The facts of the volume that holds an open file, from one fstatfs;
// nullopt when the volume cannot be asked.
std::optional<MountFacts> MountFactsOfDescriptor(int fd);

// The drive type of the volume that holds an open file, or a host path;
// DRIVE_NO_ROOT_DIR when the path cannot be reached.
std::uint32_t DriveTypeOfDescriptor(int fd);
std::uint32_t DriveTypeOfPath(const std::string& hostPath);

// True for a Windows name that goes through a share registered or mounted
// as remote ("\\server\share\...").
bool OnRemoteShare(std::string_view name);

struct HostRoot {
    std::string folder;
    bool remoteShare = false;
};
// The host folder of a Windows root text; nullopt for an unmapped drive, an
// unknown share, or a text that is no root. Null is the current drive.
std::optional<HostRoot> RootFolder(const char* root);

}  // namespace platform::posix
