// The rule that makes every walk over folders end: which linked folders a
// walk may enter. Linked folders are entered, and a first link to a sibling
// lists its files again, but
// - a folder on the current descent is never entered again;
// - no folder is searched more than twice in one walk: once where it lies,
//   and at most once more by way of links, however many links lead to it or
//   to a folder above it;
// - links that lie on the kernel's own views (proc, sysfs, ...) are not
//   entered: they lead to processes and devices, not to anybody's files.
// So a walk's work is bounded by twice the tree. Folders are compared by
// their identity (platform/FolderIdentity.h); only links, and folders below
// a link, pay for working it out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/FolderIdentity.h"

class LinkGuard {
public:
    // The Windows text of the walk's open folder at a depth, 0 being the
    // folder the walk began in. Asked only when a link needs it.
    using FolderText = std::function<std::string(std::size_t depth)>;

    explicit LinkGuard(FolderText folderText) : folderText_(std::move(folderText)) {}

    // Asked before the walk enters a folder: the first one, then subfolders
    // of the innermost open folder, linked true when the entry is a link.
    // True when the walk may enter it; the guard then holds it open until
    // Left is called. The first folder is always entered.
    bool Enter(const std::string& folder, bool linked);
    // The innermost open folder is done.
    void Left();

private:
    struct IdentityHash {
        std::size_t operator()(const platform::FolderIdentity& id) const {
            return std::hash<std::uint64_t>()(id.index * 0x9E3779B97F4A7C15ULL ^ id.volume);
        }
    };
    struct Level {
        bool belowLink = false;    // entered by way of a link, or inside such a folder
        bool identityKnown = false;
        std::optional<platform::FolderIdentity> identity;
    };

    bool MayEnterBelowLink(const std::optional<platform::FolderIdentity>& target, bool linked);
    const std::optional<platform::FolderIdentity>& IdentityAt(std::size_t depth);
    bool OnDescent(const platform::FolderIdentity& target);
    bool InnermostIsKernelView();

    FolderText folderText_;
    std::vector<Level> levels_;
    std::unordered_set<platform::FolderIdentity, IdentityHash> searchedByLink_;
    std::unordered_map<std::uint64_t, bool> kernelVolumes_;  // by volume, asked once each
};
