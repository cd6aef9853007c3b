// A search text "folder\pattern" split into its folder and its pattern. The
// enumeration and every walk over it split the same way, so a file is always
// named in the folder it was listed from.
#pragma once

#include <string_view>

namespace platform {

struct SearchPath {
    std::string_view folder;   // with its trailing separator; may be empty or "X:"
    std::string_view pattern;  // empty when the text ends in a separator
};

// True when the text begins with a drive: a letter and ":".
inline bool IsDriveSpec(std::string_view text) {
    return text.size() >= 2 && text[1] == ':' && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// Splits after the last "\" or "/" (Windows file functions take both); a
// text without one but beginning "X:" keeps the drive as its folder.
inline SearchPath SplitSearchPath(std::string_view text) {
    std::size_t split = 0;
    if (const auto last = text.find_last_of("\\/"); last != std::string_view::npos)
        split = last + 1;
    else if (IsDriveSpec(text))
        split = 2;
    return {text.substr(0, split), text.substr(split)};
}

}  // namespace platform
