// POSIX backend: drive types, volume facts and network tests, from the
// file systems that hold the mapped folders.
#include "platform/posix/Volumes.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/HostPaths.h"
#include "platform/posix/LongPath.h"
#include "platform/posix/MountFactsTable.h"
#include "platform/posix/Mounts.h"

namespace platform::posix {

namespace {


struct MagicName {
    std::uint64_t magic;
    std::string_view name;
};

// Only the kinds whose drive type is not a fixed disk. FUSE is not among
// them: only the mount table says what lies behind it.
constexpr std::array<MagicName, 13> kMagicNames = {{
    {NFS_SUPER_MAGIC, "nfs"},
    {SMB_SUPER_MAGIC, "smbfs"},
    {CIFS_SUPER_MAGIC, "cifs"},
    {SMB2_SUPER_MAGIC, "smb3"},
    {AFS_SUPER_MAGIC, "afs"},
    {AFS_FS_MAGIC, "afs"},
    {CODA_SUPER_MAGIC, "coda"},
    {CEPH_SUPER_MAGIC, "ceph"},
    {V9FS_MAGIC, "9p"},
    {ISOFS_SUPER_MAGIC, "iso9660"},
    {UDF_SUPER_MAGIC, "udf"},
    {TMPFS_MAGIC, "tmpfs"},
    {RAMFS_MAGIC, "ramfs"},
}};

// Block drivers that can mark a disk removable: SCSI disks (USB sticks,
// card readers), MMC, floppies, Xen virtual disks. Others never do, so their
// disks skip the look-up in /sys.
bool MayBeRemovable(unsigned major) {
    return major == 2 || major == 8 || (major >= 65 && major <= 71) || (major >= 128 && major <= 135) ||
           major == 179 || major == 202;
}

bool ReadFlagFile(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    char flag = 0;
    return fd.valid() && read(fd.get(), &flag, 1) == 1 && flag == '1';
}

// A partition has no flag of its own: its disk, one folder up, has it.
bool IsRemovableDevice(unsigned major, unsigned minor) {
    if (!MayBeRemovable(major)) return false;
    const std::string device = "/sys/dev/block/" + std::to_string(major) + ":" + std::to_string(minor);
    if (access((device + "/partition").c_str(), F_OK) == 0) return ReadFlagFile(device + "/../removable");
    return ReadFlagFile(device + "/removable");
}

// The type name behind a file system, as far as the drive type needs it:
// from the magic number, the mount table for FUSE, else empty (a disk).
std::string TypeForDriveType(std::uint64_t magic, const std::optional<MountEntry>& mount) {
    if (magic == FUSE_SUPER_MAGIC) return mount ? mount->type : std::string();
    return std::string(FileSystemNameOfMagic(magic));
}

std::optional<HostRoot> CurrentDriveRoot() {
    auto folder = DriveFolder(CurrentDrive());
    if (!folder) return std::nullopt;
    return HostRoot{*folder, false};
}

// "\\server\share\" with exactly two elements and the closing separator.
std::optional<HostRoot> ShareRoot(std::string_view text) {
    const auto name = SplitShareName(text);
    if (!name || name->rest.size() != 1) return std::nullopt;
    auto found = FindShare(name->server, name->share);
    if (!found) return std::nullopt;
    return HostRoot{found->folder, found->remote};
}

api::DWORD SerialOf(const struct statfs& fs) {
    return VolumeSerialFromFsid(static_cast<std::uint32_t>(fs.f_fsid.__val[0]),
                                static_cast<std::uint32_t>(fs.f_fsid.__val[1]));
}

std::string UpToNul(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

std::string VolumeLabel(const std::string& folder) {
    const UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    char label[FSLABEL_MAX] = {};
    if (!fd.valid() || ioctl(fd.get(), FS_IOC_GETFSLABEL, label) != 0) return {};
    return UpToNul(label, sizeof label);
}

api::DWORD VolumeFlags(std::string_view type, bool readOnly) {
    api::DWORD flags = api::FILE_CASE_PRESERVED_NAMES | api::FILE_UNICODE_ON_DISK;
    if (type != "vfat" && type != "msdos" && type != "exfat") flags |= api::FILE_CASE_SENSITIVE_SEARCH;
    if (type == "msdos") flags = 0;
    if (readOnly) flags |= api::FILE_READ_ONLY_VOLUME;
    return flags;
}

struct VolumeFacts {
    std::string label;
    api::DWORD serial = 0;
    api::DWORD maxComponent = 0;
    api::DWORD flags = 0;
    std::string type;
};

std::optional<VolumeFacts> ReadVolumeFacts(const std::string& folder) {
    const UniqueFd fd(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct statx info {};
    struct statfs fs {};
    if (!fd.valid() || statx(fd.get(), "", AT_EMPTY_PATH, STATX_TYPE | STATX_MNT_ID_UNIQUE, &info) != 0 ||
        fstatfs(fd.get(), &fs) != 0)
        return std::nullopt;
    // The serial from the table the handle records read, so that the two always agree.
    const auto volume = MountFactsTable::Shared().Of(fd.get(), info);
    if (!volume) return std::nullopt;
    VolumeFacts facts;
    const auto mount = MountContaining(folder);
    facts.type = mount ? mount->type : std::string(FileSystemNameOfMagic(static_cast<std::uint64_t>(fs.f_type)));
    facts.label = VolumeLabel(folder);
    facts.serial = volume->serial;
    facts.maxComponent = static_cast<api::DWORD>(fs.f_namelen);
    facts.flags = VolumeFlags(facts.type, (fs.f_flags & ST_RDONLY) != 0);
    return facts;
}

bool Fits(const char* buffer, api::DWORD size, const std::string& text) {
    return buffer == nullptr || text.size() < size;
}

void Put(char* buffer, const std::string& text) {
    if (buffer != nullptr) std::memcpy(buffer, text.c_str(), text.size() + 1);
}

template <typename T>
void Put(T* target, T value) {
    if (target != nullptr) *target = value;
}

}  // namespace

std::uint32_t DriveTypeOfFileSystem(std::string_view type, bool removable) {
    if (IsNetworkFileSystem(type)) return api::DRIVE_REMOTE;
    if (type == "iso9660" || type == "udf") return api::DRIVE_CDROM;
    if (type == "tmpfs" || type == "ramfs") return api::DRIVE_RAMDISK;
    return removable ? api::DRIVE_REMOVABLE : api::DRIVE_FIXED;
}

std::string_view FileSystemNameOfMagic(std::uint64_t magic) {
    for (const auto& known : kMagicNames)
        if (known.magic == magic) return known.name;
    return {};
}

api::DWORD VolumeSerialFromFsid(std::uint32_t first, std::uint32_t second) { return first ^ second; }

std::optional<MountFacts> MountFactsOfDescriptor(int fd) {
    struct statfs fs {};
    if (fstatfs(fd, &fs) != 0) return std::nullopt;
    MountFacts facts;
    facts.serial = SerialOf(fs);
    const auto magic = static_cast<std::uint64_t>(fs.f_type);
    const std::string type = TypeForDriveType(magic, magic == FUSE_SUPER_MAGIC ? MountOfDescriptor(fd) : std::nullopt);
    struct statx info {};
    if (!type.empty() || statx(fd, "", AT_EMPTY_PATH, STATX_TYPE, &info) != 0)
        facts.driveType = DriveTypeOfFileSystem(type, false);
    else
        facts.driveType = DriveTypeOfFileSystem(type, IsRemovableDevice(info.stx_dev_major, info.stx_dev_minor));
    return facts;
}

std::uint32_t DriveTypeOfDescriptor(int fd) {
    const auto facts = MountFactsOfDescriptor(fd);
    return facts ? facts->driveType : api::DRIVE_NO_ROOT_DIR;
}

std::uint32_t DriveTypeOfPath(const std::string& hostPath) {
    const UniqueFd fd(open(hostPath.c_str(), O_PATH | O_CLOEXEC));
    return fd.valid() ? DriveTypeOfDescriptor(fd.get()) : api::DRIVE_NO_ROOT_DIR;
}

bool OnRemoteShare(std::string_view name) {
    const auto parts = SplitShareName(name);
    if (!parts) return false;
    const auto found = FindShare(parts->server, parts->share);
    return found && found->remote;
}

std::optional<HostRoot> RootFolder(const char* root) {
    if (root == nullptr) return CurrentDriveRoot();
    const std::string_view text(root);
    if (text.size() == 1 && IsPathSeparator(text[0])) return CurrentDriveRoot();
    if (text.size() == 3 && HasDriveSpec(text) && IsPathSeparator(text[2])) {
        auto folder = DriveFolder(text[0]);
        if (!folder) return std::nullopt;
        return HostRoot{*folder, false};
    }
    if (text.size() > 3 && IsPathSeparator(text[0]) && IsPathSeparator(text[1]) && IsPathSeparator(text.back()))
        return ShareRoot(text);
    return std::nullopt;
}

}  // namespace platform::posix

namespace api {

std::uint32_t GetDriveTypeA(const char* lpRootPathName) {
    const auto root = platform::posix::RootFolder(lpRootPathName);
    if (!root) return DRIVE_NO_ROOT_DIR;
    const std::uint32_t type = platform::posix::DriveTypeOfPath(root->folder);
    if (type == DRIVE_NO_ROOT_DIR) return type;
    return root->remoteShare ? DRIVE_REMOTE : type;
}

BOOL GetVolumeInformationA(const char* lpRootPathName, char* lpVolumeNameBuffer, DWORD nVolumeNameSize,
                           DWORD* lpVolumeSerialNumber, DWORD* lpMaximumComponentLength, DWORD* lpFileSystemFlags,
                           char* lpFileSystemNameBuffer, DWORD nFileSystemNameSize) {
    const auto root = platform::posix::RootFolder(lpRootPathName);
    if (!root) return FALSE;
    const auto facts = platform::posix::ReadVolumeFacts(root->folder);
    if (!facts) return FALSE;
    // All or nothing: a text that does not fit leaves every output untouched.
    if (!platform::posix::Fits(lpVolumeNameBuffer, nVolumeNameSize, facts->label) ||
        !platform::posix::Fits(lpFileSystemNameBuffer, nFileSystemNameSize, facts->type))
        return FALSE;
    platform::posix::Put(lpVolumeNameBuffer, facts->label);
    platform::posix::Put(lpFileSystemNameBuffer, facts->type);
    platform::posix::Put(lpVolumeSerialNumber, facts->serial);
    platform::posix::Put(lpMaximumComponentLength, facts->maxComponent);
    platform::posix::Put(lpFileSystemFlags, facts->flags);
    return TRUE;
}

BOOL PathIsNetworkPathA(const char* pszPath) {
    if (pszPath == nullptr) return FALSE;
    if (pszPath[0] == '\\' && pszPath[1] == '\\') return TRUE;
    if (PathGetDriveNumberA(pszPath) < 0) return FALSE;
    const auto folder = platform::DriveFolder(pszPath[0]);
    return (folder && platform::posix::DriveTypeOfPath(*folder) == DRIVE_REMOTE) ? TRUE : FALSE;
}

}  // namespace api
