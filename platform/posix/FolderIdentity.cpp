// POSIX backend: folder identity from stat (device and inode).
#include "platform/FolderIdentity.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/HostPaths.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/LongPath.h"
#include "platform/posix/Mounts.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, 19> kKernelViews = {
    "proc",   "sysfs",   "devtmpfs", "devpts",   "cgroup",      "cgroup2", "debugfs",
    "tracefs", "securityfs", "bpf",  "pstore",   "configfs",    "efivarfs", "mqueue",
    "binfmt_misc", "fusectl", "nsfs", "selinuxfs", "rpc_pipefs"};

}  // namespace

std::optional<FolderIdentity> IdentifyFolder(std::string_view windowsPath) {
    auto host = ToHostPath(windowsPath);
    if (!host) return std::nullopt;
    if (host->empty()) host->assign(1, '.');
    struct stat info {};
    int result = posix::StatLong(*host, info);
    if (result != 0)
        if (const auto matched = posix::CaseMatchedAfter(*host, errno)) result = posix::StatLong(*matched, info);
    if (result != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

bool IsKernelViewFolder(std::string_view windowsPath) {
    auto host = ToHostPath(windowsPath);
    if (!host) return false;
    if (host->empty()) host->assign(1, '.');
    const auto mount = posix::MountContaining(*host);
    return mount && std::find(kKernelViews.begin(), kKernelViews.end(), mount->type) != kKernelViews.end();
}

}  // namespace platform
