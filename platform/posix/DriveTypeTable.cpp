#include "platform/posix/DriveTypeTable.h"

#include "platform/posix/Volumes.h"

namespace platform::posix {

std::uint32_t DriveTypeTable::Of(int fd, const struct statx& info) {
    const bool unique = (info.stx_mask & STATX_MNT_ID_UNIQUE) != 0;
    if (!unique && !(info.stx_mask & STATX_MNT_ID)) return DriveTypeOfDescriptor(fd);
    const Key key{unique, info.stx_mnt_id, info.stx_dev_major, info.stx_dev_minor};
    const std::lock_guard lock(mutex_);
    if (!unique) {
        if (!watch_) watch_.emplace();
        if (watch_->Changed()) known_.clear();
    }
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    const std::uint32_t type = DriveTypeOfDescriptor(fd);
    if (type != api::DRIVE_NO_ROOT_DIR && (unique || watch_->watching())) known_.emplace(key, type);
    return type;
}

// Never destroyed, so that a file opened while the program ends still finds it.
DriveTypeTable& DriveTypeTable::Shared() {
    static auto* const table = new DriveTypeTable;
    return *table;
}

}  // namespace platform::posix
