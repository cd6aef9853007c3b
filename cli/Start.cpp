#include "cli/Start.h"

#include "cli/SafeText.h"
#include "fileclasses/FileAddress.h"
#include "platform/HostPaths.h"

namespace cli {

namespace {

// The address's path, or why FOLDER is no folder of this computer.
std::optional<std::string> AddressProblem(const std::string& folder, std::string& path) {
    const search::FolderAddress address = search::PathOfFileAddress(folder);
    using Problem = search::FolderAddress::Problem;
    if (address.problem == Problem::NoPath) return "FOLDER " + ArgumentText(folder) + " names no folder";
    if (address.problem != Problem::None)
        return "cannot search " + ArgumentText(folder) + ": " + search::AddressProblemText(address.problem);
    path = address.path;
    return std::nullopt;
}

// FOLDER as the user typed it, then the subfolders the pattern names up to
// the one at `count`, so that a message names the one that failed.
std::string ShownUpTo(const Options& options, const PatternPath& path, std::size_t count) {
    std::string shown = options.folder;
    for (std::size_t i = 0; i < count; ++i) {
        if (!platform::IsPathSeparator(shown.back())) shown += platform::kHostSeparator;
        shown += platform::ToHostName(path.folders[i]).value_or(path.folders[i]);
    }
    return shown;
}

// Why the search cannot begin, in the words the command line has always
// used for each kind; the system's own words for the rest.
std::string StartProblem(const search::StartFolder& start, const std::string& shown, const std::string& typed) {
    using Failure = search::StartFolder::Failure;
    switch (start.failure) {
        case Failure::NoDrive: return "no drive holds " + ArgumentText(typed) + " (see TARNWICK_DRIVES)";
        case Failure::Missing: return "no such folder: " + ArgumentText(shown);
        case Failure::NotFolder: return "not a folder: " + ArgumentText(shown);
        case Failure::Link:
            return "linked folder: " + ArgumentText(shown) + " (a pattern passes through links only with -L)";
        default: {
            std::string folder = shown;
            if (folder.size() > 1 && platform::IsPathSeparator(folder.back())) folder.pop_back();
            return "cannot read " + ArgumentText(folder) + ": " + start.problem;
        }
    }
}

}  // namespace

std::optional<std::string> OpenStart(const Options& options, const PatternPath& path, Start& start) {
    search::StartRequest request{options.folder, path.folders, options.followLinks, {}};
    if (search::IsFileAddress(options.folder))
        if (auto problem = AddressProblem(options.folder, request.folder)) return problem;
    start.opened = search::OpenStart(request);
    start.shown = ShownUpTo(options, path, path.folders.size());
    if (start.opened.Opened()) return std::nullopt;
    return StartProblem(start.opened, ShownUpTo(options, path, start.opened.failedAt), options.folder);
}

}  // namespace cli
