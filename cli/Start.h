// Where tarnwick-find's search begins: FOLDER (a path or a file://
// address) and the subfolders the first PATTERN names, opened and judged
// by the core's one check, with the messages the command line gives.
#pragma once

#include <optional>
#include <string>

#include "cli/Options.h"
#include "cli/Patterns.h"
#include "fileclasses/StartFolder.h"

namespace cli {

// The folder a search begins in, opened (see StartFolder.h), and as the
// user typed it.
struct Start {
    search::StartFolder opened;
    std::string shown;
};

// Opens FOLDER and the subfolders of the first pattern; a message when
// the search cannot begin there.
std::optional<std::string> OpenStart(const Options& options, const PatternPath& path, Start& start);

}  // namespace cli
