// Which linked folders a walk over folders may enter: never one that leads
// back to a folder on the current descent, which would be searched without
// end. Folders are compared by their identity (platform/FolderIdentity.h);
// only links pay for working it out.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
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
    struct Level {
        bool identityKnown = false;
        std::optional<platform::FolderIdentity> identity;
    };

    bool OnDescent(const platform::FolderIdentity& target);

    FolderText folderText_;
    std::vector<Level> levels_;
};
