// The host's mount table, as the POSIX backend reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix/LongPath.h"

namespace platform::posix {

struct MountEntry {
    std::string source;   // e.g. "/dev/vda", "//server/share"
    std::string target;   // the folder it is mounted on
    std::string type;     // e.g. "ext4", "cifs", "fuse.sshfs"
    std::string options;  // e.g. "rw,relatime"
    std::uint64_t id = 0;  // the kernel's mount id; 0 when the table gives none
    unsigned major = 0;    // device of the file system
    unsigned minor = 0;
};

// The current mount table; empty when it cannot be read.
std::vector<MountEntry> ReadMounts();

// Parses one line of /proc/self/mountinfo; nullopt when it is malformed.
std::optional<MountEntry> ParseMountInfoLine(const std::string& line);

// The mount that holds an existing host path (links followed), found by the
// mount id that the kernel gives for it (older kernels: by device and the
// longest mount folder holding the path); nullopt when the path cannot be
// reached.
std::optional<MountEntry> MountContaining(const std::string& hostPath);
// The same for an open descriptor.
std::optional<MountEntry> MountOfDescriptor(int fd);

// The entry whose folder is the longest prefix of an absolute host path.
std::optional<MountEntry> LongestPrefixMount(const std::vector<MountEntry>& mounts, const std::string& absolutePath);

// The current directory as an absolute path; "." when it cannot be read.
std::string CurrentDirectory();

// Whether this process's mount table has changed since the last question,
// or since the watch began: the kernel marks an open /proc/self/mountinfo
// with POLLPRI once after each mount, unmount or remount.
class MountTableWatch {
public:
    MountTableWatch();
    // False where the table cannot be opened; then every question says changed.
    bool watching() const { return table_.valid(); }
    bool Changed();

private:
    UniqueFd table_;
};

// True for file system types that live on another machine.
bool IsNetworkFileSystem(std::string_view type);

}  // namespace platform::posix
