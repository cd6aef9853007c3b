// Which folder a path leads to. Two paths lead to the same folder exactly
// when their identities are equal: device and inode here, volume serial
// number and file index under the Win32 backend. A walk uses it to notice a
// linked folder that leads back to one it is inside or was searched already.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct FolderIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// The identity of the folder a Windows path text leads to, links followed;
// the empty text is the current folder. nullopt when the path leads to no
// folder that can be reached.
std::optional<FolderIdentity> IdentifyFolder(std::string_view windowsPath);

// True when the folder lies on one of the kernel's own views of its
// processes and devices (proc, sysfs, devtmpfs, cgroup, ...), where links
// lead to other views rather than to folders holding anybody's files.
bool IsKernelViewFolder(std::string_view windowsPath);

}  // namespace platform
