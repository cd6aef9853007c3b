// The folder a search begins in, opened and judged once for both front ends
// (the window's Look In and tarnwick-find's FOLDER): the folder as the user
// gave it, then the subfolders a pattern names ("cache/*.txt"), each opened
// relative to the one above by its stored name, never as a wildcard, links
// refused in the same call that opens them unless they are to be followed.
// The search then walks from the folder opened here, never from its text,
// so nothing that is not below the folder by real folders is ever listed
// without -L. Failures carry the system's error and words; each front end
// words the kinds its own way.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/FolderWalk.h"

namespace search {

struct StartRequest {
    std::string folder;                   // as the user typed it: a Linux path, or Windows text
    std::vector<std::string> subfolders;  // below it, as a pattern names them
    bool followLinks = false;             // a subfolder may be a link
    // For tests: called with each subfolder's name just before it is opened.
    std::function<void(std::string_view)> beforeOpen;
};

struct StartFolder {
    enum class Failure { None, NoDrive, Missing, NotFolder, Link, Unreadable };
    platform::WalkFolder folder;  // open and listable when failure is None
    std::string text;             // its Windows text, ending with "\"
    Failure failure = Failure::None;
    // Which failed: 0 the folder typed, k the k-th subfolder.
    std::size_t failedAt = 0;
    std::error_code error;  // the system's error and words
    std::string problem;
    bool Opened() const { return failure == Failure::None; }
};

StartFolder OpenStart(const StartRequest& request);

}  // namespace search
