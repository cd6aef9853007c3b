// POSIX backend: the mount table from /proc/self/mounts.
#include "platform/posix/Mounts.h"

#include <array>
#include <fstream>
#include <sstream>

namespace platform::posix {

namespace {

// The table writes blanks, tabs, newlines and backslashes as \ooo.
std::string DecodeField(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                out += static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (c - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

}  // namespace

std::vector<MountEntry> ReadMounts() {
    std::vector<MountEntry> mounts;
    std::ifstream table("/proc/self/mounts");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string source, target, type, options;
        if (!(fields >> source >> target >> type >> options)) continue;
        mounts.push_back({DecodeField(source), DecodeField(target), type, options});
    }
    return mounts;
}

bool IsNetworkFileSystem(std::string_view type) {
    static constexpr std::array<std::string_view, 14> kNetwork = {
        "nfs",  "nfs4",       "cifs",      "smb3",      "smbfs",          "sshfs",     "fuse.sshfs",
        "9p",   "afs",        "ceph",      "glusterfs", "fuse.glusterfs", "davfs",     "fuse.rclone"};
    for (auto network : kNetwork)
        if (type == network) return true;
    return false;
}

}  // namespace platform::posix
