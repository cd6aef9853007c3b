// POSIX backend: the facts of each volume that opening a file and reading
// its handle record need (the drive type and the serial number), kept per
// mount so that neither asks the file system again for every file. Both
// are facts of a mount, never of a file, and an entry lives only as long
// as the mount it describes: a medium changed in a drive, a remount or
// another file system mounted on the folder is a new mount, asked afresh.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "platform/posix/Mounts.h"
#include "platform/posix/Volumes.h"

#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U  // Linux 6.8; older C library headers lack it
#endif

namespace platform::posix {

class MountFactsTable {
public:
    // The facts of the volume holding fd, where info is a statx of fd that
    // asked for STATX_MNT_ID_UNIQUE (or STATX_MNT_ID); nullopt when the
    // volume cannot be asked. Without a mount id in info they are asked
    // afresh.
    std::optional<MountFacts> Of(int fd, const struct statx& info);

    // The table that OpenFile and the handle record use.
    static MountFactsTable& Shared();

private:
    // Unique ids (Linux 6.8 on) are never given again, so their entries
    // stay true; older ids are reused once a mount is gone, so their entries
    // go whenever the mount table changes.
    // The device is part of the key: within one mount, files of a btrfs
    // subvolume (a serial of its own) or of an overlay's lower layer report
    // devices of their own.
    using Key = std::tuple<bool, std::uint64_t, std::uint32_t, std::uint32_t>;  // unique, id, device
    std::mutex mutex_;
    std::optional<MountTableWatch> watch_;  // begun at the first reusable id
    std::map<Key, MountFacts> known_;
};

}  // namespace platform::posix
