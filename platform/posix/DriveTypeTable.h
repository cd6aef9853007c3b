// POSIX backend: the drive type of each volume, kept per mount so that
// opening a file does not ask the file system for it again. A drive type is
// a fact about a mount (its file system's kind, its device), never about a
// file, and an entry lives only as long as the mount it describes.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "platform/posix/Mounts.h"

#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U  // Linux 6.8; older C library headers lack it
#endif

namespace platform::posix {

class DriveTypeTable {
public:
    // The drive type (api::DRIVE_*) of the volume holding fd, where info is
    // a statx of fd that asked for STATX_MNT_ID_UNIQUE (or STATX_MNT_ID).
    // Without a mount id in info it is worked out afresh.
    std::uint32_t Of(int fd, const struct statx& info);

    // The table that OpenFile uses.
    static DriveTypeTable& Shared();

private:
    // Unique ids (Linux 6.8 on) are never given again, so their entries
    // stay true; older ids are reused once a mount is gone, so their entries
    // go whenever the mount table changes.
    // The device is part of the key: within one mount, files of a btrfs
    // subvolume or of an overlay's lower layer report devices of their own.
    using Key = std::tuple<bool, std::uint64_t, std::uint32_t, std::uint32_t>;  // unique, id, device
    std::mutex mutex_;
    std::optional<MountTableWatch> watch_;  // begun at the first reusable id
    std::map<Key, std::uint32_t> known_;
};

}  // namespace platform::posix
