// POSIX backend: folder identity from stat (device and inode).
#include "platform/FolderIdentity.h"

#include <sys/stat.h>

#include "platform/HostPaths.h"
#include "platform/posix/LongPath.h"

namespace platform {

std::optional<FolderIdentity> IdentifyFolder(std::string_view windowsPath) {
    auto host = ToHostPath(windowsPath);
    if (!host) return std::nullopt;
    if (host->empty()) host->assign(1, '.');
    struct stat info {};
    if (posix::StatLong(*host, info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace platform
