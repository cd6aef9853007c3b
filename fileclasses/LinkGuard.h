// The rule that makes every walk over folders end, and list each file once
// under its real path: which linked folders a walk may enter.
// - A linked folder whose target lies inside the folder being searched is
//   not entered: the walk reaches that folder by its real path anyway.
// - A linked folder whose target lies outside is entered once: no folder
//   outside is listed twice, however many links lead to it or to a folder
//   above it.
// - Links that lie on the kernel's own views (proc, sysfs, ...) are not
//   entered: they lead to processes and devices, not to anybody's files.
// Links to files are no concern here: they are listed as the files.
// So a walk's work is bounded by the tree plus each folder outside it once,
// and no loop can form. Folders are compared by the identity of the folder
// the walk opened (platform/FolderIdentity.h), never of a path text; a link
// whose target cannot be identified is not entered. Only links, and folders
// below a link, pay for working it out.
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
#include "platform/FolderWalk.h"

class LinkGuard {
public:
    // The Windows text of the walk's open folder at a depth, 0 being the
    // folder the walk began in. Asked only when a link needs it.
    using FolderText = std::function<std::string(std::size_t depth)>;

    explicit LinkGuard(FolderText folderText) : folderText_(std::move(folderText)) {}

    enum class Verdict {
        Enter,
        Pass,          // not entered, and nothing is wrong
        Unidentified,  // not entered: what the link leads to cannot be identified
        NoRoom,        // not judged: the look up ran out of descriptors; ask again once some are free
    };

    // The walk begins in `root`, which is always entered.
    void Begin(const platform::WalkFolder& root);
    // Asked before the walk opens a link found in the innermost open folder
    // (`parent`): false when it must not even be opened.
    bool MayOpenLink(const platform::WalkFolder& parent);
    // Asked once the walk has opened a subfolder of the innermost open
    // folder, linked true when it was reached through a link. On Enter the
    // guard holds it open until Left is called.
    Verdict Enter(const platform::WalkFolder& child, bool linked);
    // The innermost open folder is done.
    void Left();

private:
    struct IdentityHash {
        std::size_t operator()(const platform::FolderIdentity& id) const {
            return std::hash<std::uint64_t>()(id.index * 0x9E3779B97F4A7C15ULL ^ id.volume);
        }
    };

    // Nothing when the look up ran out of descriptors.
    std::optional<bool> LiesInside(const platform::WalkFolder& target, const platform::FolderIdentity& identity);

    FolderText folderText_;
    std::optional<platform::FolderIdentity> root_;
    std::vector<bool> belowLink_;  // per open folder: entered through a link, or inside such a folder
    std::unordered_set<platform::FolderIdentity, IdentityHash> searched_;  // folders entered below links
    // Whether the searched folder is among a folder's ancestors, for every
    // folder a look up from a link's target has passed.
    std::unordered_map<platform::FolderIdentity, bool, IdentityHash> inside_;
    std::unordered_map<std::uint64_t, bool> kernelVolumes_;  // by volume, asked once each
};
