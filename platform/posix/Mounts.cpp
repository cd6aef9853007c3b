// POSIX backend: the mount table from /proc/self/mountinfo (or, where that
// is missing, /proc/self/mounts).
#include "platform/posix/Mounts.h"

#include "platform/HostPaths.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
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

std::vector<MountEntry> ReadMountInfo() {
    std::vector<MountEntry> mounts;
    std::ifstream table("/proc/self/mountinfo");
    std::string line;
    while (std::getline(table, line))
        if (auto entry = ParseMountInfoLine(line)) mounts.push_back(std::move(*entry));
    return mounts;
}

// The older table: no ids and no devices.
std::vector<MountEntry> ReadMountsTable() {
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

// The mount of what a statx call describes: by id where the kernel gives
// one (exact even under stacked mounts); else among the mounts of the same
// device, the one with the longest folder that holds the path.
std::optional<MountEntry> MountOf(const struct statx& info, const std::string& absolutePath) {
    const auto mounts = ReadMounts();
    if (info.stx_mask & STATX_MNT_ID)
        for (const auto& mount : mounts)
            if (mount.id == info.stx_mnt_id) return mount;
    std::vector<MountEntry> sameDevice;
    for (const auto& mount : mounts)
        if (mount.major == info.stx_dev_major && mount.minor == info.stx_dev_minor) sameDevice.push_back(mount);
    if (auto best = LongestPrefixMount(sameDevice, absolutePath)) return best;
    if (!sameDevice.empty()) return sameDevice.back();
    return LongestPrefixMount(mounts, absolutePath);
}

}  // namespace

std::optional<MountEntry> ParseMountInfoLine(const std::string& line) {
    // id parent major:minor root target options [optional fields...] - type source super-options
    std::istringstream fields(line);
    MountEntry entry;
    std::string parent, device, root, field;
    if (!(fields >> entry.id >> parent >> device >> root >> entry.target >> entry.options)) return std::nullopt;
    while (fields >> field && field != "-") {
    }
    if (field != "-" || !(fields >> entry.type >> entry.source)) return std::nullopt;
    const auto colon = device.find(':');
    if (colon == std::string::npos) return std::nullopt;
    try {
        entry.major = static_cast<unsigned>(std::stoul(device.substr(0, colon)));
        entry.minor = static_cast<unsigned>(std::stoul(device.substr(colon + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    entry.target = DecodeField(entry.target);
    entry.source = DecodeField(entry.source);
    return entry;
}

std::vector<MountEntry> ReadMounts() {
    auto mounts = ReadMountInfo();
    return mounts.empty() ? ReadMountsTable() : mounts;
}

std::optional<MountEntry> LongestPrefixMount(const std::vector<MountEntry>& mounts, const std::string& absolutePath) {
    const MountEntry* best = nullptr;
    for (const auto& mount : mounts)  // the later of two mounts on one folder covers the earlier
        if (FolderHolds(mount.target, absolutePath) && (best == nullptr || mount.target.size() >= best->target.size()))
            best = &mount;
    if (best == nullptr) return std::nullopt;
    return *best;
}

std::string CurrentDirectory() {
    std::string buffer(4096, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return ".";
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    return buffer;
}

std::optional<MountEntry> MountContaining(const std::string& hostPath) {
    struct statx info {};
    if (statx(AT_FDCWD, hostPath.c_str(), 0, STATX_MNT_ID, &info) != 0) return std::nullopt;
    if (!hostPath.empty() && hostPath.front() == '/') return MountOf(info, hostPath);
    return MountOf(info, CurrentDirectory() + "/" + hostPath);
}

std::optional<MountEntry> MountOfDescriptor(int fd) {
    struct statx info {};
    if (statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &info) != 0) return std::nullopt;
    return MountOf(info, "");
}

MountTableWatch::MountTableWatch() : table_(open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC)) {}

bool MountTableWatch::Changed() {
    struct pollfd watch {table_.get(), POLLPRI, 0};
    return !watching() || poll(&watch, 1, 0) < 0 || (watch.revents & (POLLPRI | POLLERR)) != 0;
}

bool IsNetworkFileSystem(std::string_view type) {
    static constexpr std::array<std::string_view, 15> kNetwork = {
        "nfs", "nfs4", "cifs",      "smb3",           "smbfs", "sshfs",       "fuse.sshfs", "9p",
        "afs", "ceph", "glusterfs", "fuse.glusterfs", "davfs", "fuse.rclone", "coda"};
    for (auto network : kNetwork)
        if (type == network) return true;
    return false;
}

}  // namespace platform::posix
