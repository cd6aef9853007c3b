#include "fileclasses/LinkGuard.h"

namespace {

// Far more levels than any path has: a file system whose ".." never reaches
// a top is taken to lie outside.
constexpr std::size_t kMostAncestors = std::size_t{1} << 20;

}  // namespace

void LinkGuard::Begin(const platform::WalkFolder& root) {
    root_ = root.Identity();
    belowLink_.assign(1, false);
    searched_.clear();
    inside_.clear();
    if (root_) inside_.emplace(*root_, true);
}

bool LinkGuard::MayOpenLink(const platform::WalkFolder& parent) {
    const auto identity = parent.Identity();
    if (!identity) return !platform::IsKernelViewFolder(folderText_(belowLink_.size() - 1));
    auto known = kernelVolumes_.find(identity->volume);
    if (known == kernelVolumes_.end())
        known = kernelVolumes_.emplace(identity->volume, platform::IsKernelViewFolder(folderText_(belowLink_.size() - 1)))
                    .first;
    return !known->second;
}

LinkGuard::Verdict LinkGuard::Enter(const platform::WalkFolder& child, bool linked) {
    const bool belowLink = linked || belowLink_.back();
    if (!belowLink) {
        belowLink_.push_back(false);
        return Verdict::Enter;
    }
    const auto identity = child.Identity();
    if (!identity || !root_) return Verdict::Unidentified;
    // A folder outside reached by its real path can lead inside only
    // through the searched folder itself.
    const std::optional<bool> inside = linked ? LiesInside(child, *identity) : *identity == *root_;
    if (!inside) return Verdict::NoRoom;
    if (*inside || !searched_.insert(*identity).second) return Verdict::Pass;
    belowLink_.push_back(true);
    return Verdict::Enter;
}

void LinkGuard::Left() {
    if (!belowLink_.empty()) belowLink_.pop_back();
}

// Looks up from the target, folder by folder, until the searched folder or
// a folder already judged; what it learns holds for every folder it passed.
std::optional<bool> LinkGuard::LiesInside(const platform::WalkFolder& target, const platform::FolderIdentity& identity) {
    std::vector<platform::FolderIdentity> passed;
    platform::WalkFolder above;
    const platform::WalkFolder* at = &target;
    std::optional<platform::FolderIdentity> current = identity;
    bool inside = false;
    while (passed.size() < kMostAncestors) {
        if (const auto known = inside_.find(*current); known != inside_.end()) {
            inside = known->second;
            break;
        }
        passed.push_back(*current);
        platform::WalkFolder parent = at->OpenParent();
        // A way up refused for want of descriptors tells nothing of the top.
        if (parent.OutOfHandles()) return std::nullopt;
        const auto parentIdentity = parent.Identity();
        if (!parentIdentity || *parentIdentity == *current) break;  // the top, or no way up: outside
        above = std::move(parent);
        at = &above;
        current = parentIdentity;
    }
    for (const auto& folder : passed) inside_.emplace(folder, inside);
    return inside;
}
