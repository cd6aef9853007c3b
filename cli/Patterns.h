// PATTERN arguments of tarnwick-find: a name pattern, perhaps after the
// path of a subfolder of FOLDER ("cache/*.txt"), which may only go down.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct PatternPath {
    std::vector<std::string> folders;  // the subfolders, "." and empty elements left out
    std::string name;                  // what follows the last separator

    // The subfolders as a Windows folder text ("a\b\", or "" for none).
    std::string FolderText() const;
};

// Splits at "/" and, on Windows, at "\" too: on Linux a PATTERN is a
// Linux text like FOLDER, so a "\" there is part of a name. Each element
// is the system's text of that name (ToSystemName).
PatternPath SplitPattern(std::string_view pattern);

// Why a pattern would lead out of FOLDER (a root, a drive, a share, or
// "..": the search must never list a file outside FOLDER) or could match
// nothing (it is empty, or ends in a separator), or nothing.
std::optional<std::string> PatternProblem(std::string_view pattern);

}  // namespace cli
