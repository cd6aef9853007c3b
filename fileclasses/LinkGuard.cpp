#include "fileclasses/LinkGuard.h"

bool LinkGuard::Enter(const std::string& folder, bool linked) {
    const bool belowLink = !levels_.empty() && (linked || levels_.back().belowLink);
    if (!belowLink) {
        levels_.push_back(Level{});
        return true;
    }
    auto target = platform::IdentifyFolder(folder);
    if (!MayEnterBelowLink(target, linked)) return false;
    levels_.push_back(Level{true, true, target});
    return true;
}

void LinkGuard::Left() {
    if (!levels_.empty()) levels_.pop_back();
}

bool LinkGuard::MayEnterBelowLink(const std::optional<platform::FolderIdentity>& target, bool linked) {
    if (linked && InnermostIsKernelView()) return false;
    // A folder that cannot be identified cannot be listed either: entering
    // it costs one failed look.
    if (!target) return true;
    if (linked && OnDescent(*target)) return false;
    return searchedByLink_.insert(*target).second;
}

const std::optional<platform::FolderIdentity>& LinkGuard::IdentityAt(std::size_t depth) {
    Level& level = levels_[depth];
    if (!level.identityKnown) {
        level.identity = platform::IdentifyFolder(folderText_(depth));
        level.identityKnown = true;
    }
    return level.identity;
}

bool LinkGuard::OnDescent(const platform::FolderIdentity& target) {
    for (std::size_t depth = 0; depth < levels_.size(); ++depth)
        if (IdentityAt(depth) == target) return true;
    return false;
}

bool LinkGuard::InnermostIsKernelView() {
    const std::size_t depth = levels_.size() - 1;
    const auto& identity = IdentityAt(depth);
    if (!identity) return platform::IsKernelViewFolder(folderText_(depth));
    const auto known = kernelVolumes_.find(identity->volume);
    if (known != kernelVolumes_.end()) return known->second;
    const bool kernel = platform::IsKernelViewFolder(folderText_(depth));
    kernelVolumes_.emplace(identity->volume, kernel);
    return kernel;
}
