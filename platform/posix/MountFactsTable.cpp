#include "platform/posix/MountFactsTable.h"

namespace platform::posix {

std::optional<MountFacts> MountFactsTable::Of(int fd, const struct statx& info) {
    const bool unique = (info.stx_mask & STATX_MNT_ID_UNIQUE) != 0;
    if (!unique && !(info.stx_mask & STATX_MNT_ID)) return MountFactsOfDescriptor(fd);
    const Key key{unique, info.stx_mnt_id, info.stx_dev_major, info.stx_dev_minor};
    const std::lock_guard lock(mutex_);
    if (!unique) {
        if (!watch_) watch_.emplace();
        if (watch_->Changed()) known_.clear();
    }
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    const auto facts = MountFactsOfDescriptor(fd);
    if (facts && (unique || watch_->watching())) known_.emplace(key, *facts);
    return facts;
}

// Never destroyed, so that a file opened while the program ends still finds it.
MountFactsTable& MountFactsTable::Shared() {
    static auto* const table = new MountFactsTable;
    return *table;
}

}  // namespace platform::posix
