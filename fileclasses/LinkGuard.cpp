#include "fileclasses/LinkGuard.h"

bool LinkGuard::Enter(const std::string& folder, bool linked) {
    if (linked && !levels_.empty()) {
        const auto target = platform::IdentifyFolder(folder);
        if (target && OnDescent(*target)) return false;
        levels_.push_back(Level{true, target});
        return true;
    }
    levels_.push_back(Level{});
    return true;
}

void LinkGuard::Left() {
    if (!levels_.empty()) levels_.pop_back();
}

bool LinkGuard::OnDescent(const platform::FolderIdentity& target) {
    for (std::size_t depth = 0; depth < levels_.size(); ++depth) {
        Level& level = levels_[depth];
        if (!level.identityKnown) {
            level.identity = platform::IdentifyFolder(folderText_(depth));
            level.identityKnown = true;
        }
        if (level.identity == target) return true;
    }
    return false;
}
