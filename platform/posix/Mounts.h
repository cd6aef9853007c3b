// The host's mount table, as the POSIX backend reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::posix {

struct MountEntry {
    std::string source;   // e.g. "/dev/vda", "//server/share"
    std::string target;   // the folder it is mounted on
    std::string type;     // e.g. "ext4", "cifs"
    std::string options;  // e.g. "rw,relatime"
};

// The current mount table; empty when it cannot be read.
std::vector<MountEntry> ReadMounts();

// True for file system types that live on another machine.
bool IsNetworkFileSystem(std::string_view type);

}  // namespace platform::posix
