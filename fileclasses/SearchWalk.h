// The search of the file collection in one pass, for callers that want rows
// as they are found rather than a collection: every folder is read once,
// its subfolders searched first and then its own matching files reported,
// in the order and with the pattern and link rules of LoadFiles. Memory
// holds the listings of the folders on the current descent and of the few
// listed ahead, never results.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FolderWalk.h"

namespace search {

// A file the pattern matched, valid during the call that reports it.
struct FoundFile {
    std::string_view folder;  // as LoadFiles writes it before a file's name ("C:\a\", or "" for the current folder)
    std::string_view name;
    const platform::WalkFolder* where = nullptr;
    const std::optional<platform::FileFacts>* asked = nullptr;  // when they were asked ahead
    bool isFolder = false;  // a folder or dot entry the pattern matched, reported only when asked for

    // Size and times of the file, links followed; nullopt when there are
    // none to be had (it vanished, or it is a link to nothing).
    std::optional<platform::FileFacts> Facts() const { return asked != nullptr ? *asked : where->Facts(name); }
};

class SearchEvents {
public:
    virtual ~SearchEvents() = default;
    // A matching file; false ends the search at once.
    virtual bool Found(const FoundFile& file) = 0;
    // A folder could not be opened or read (to its end); the search goes on
    // with what it could read.
    virtual void CannotRead(std::string_view folder, const std::string& problem) = 0;
    // A folder is about to be read.
    virtual void Entering(std::string_view /*folder*/) {}
    // A folder the search entered was listed, before its subfolders are
    // searched: `matches` entries met the pattern (0 when it could not be
    // opened).
    virtual void Listed(std::string_view /*folder*/, std::size_t /*matches*/) {}
};

struct SearchOptions {
    bool recursive = false;
    // Linked folders are entered only when asked for, and then with the
    // loop guard of LoadFiles.
    bool followLinks = false;
    // The caller will ask every file's facts: helper threads ask them
    // ahead, while the search reads further folders.
    bool factsAhead = false;
    // The helpers that ask ahead: 0 sizes them to the time requests take
    // (fileclasses/RequestClock.h); a number fixes them, and has them list
    // folders ahead whatever requests take.
    std::size_t helpers = 0;
    // More name patterns for the folder of the search text: a file is
    // found when its pattern or any of these chooses it.
    std::vector<std::string> morePatterns = {};
    // Subfolders whose names any of these patterns matches are left out:
    // neither read nor entered.
    std::vector<std::string> skipFolders = {};
    // Folders and dot entries that the pattern matches are reported too, in
    // their place among the files (FoundFile::isFolder), as the collection's
    // progress counts them.
    bool everyMatch = false;
};

enum class SearchEnd {
    Complete,        // every folder that could be read was searched
    RootUnreadable,  // the folder of the search text could not be read at all
    Stopped,         // Found asked to stop
};

// Searches fileSpec, a folder text followed by a pattern, as LoadFiles does.
SearchEnd SearchTree(const std::string& fileSpec, const SearchOptions& options, SearchEvents& events);

// Searches a folder opened already (see StartFolder.h), whose Windows text
// `folderText` ends with "\", for `pattern`: the folder is never opened
// again from its text, so the search lists what was opened and checked.
SearchEnd SearchFrom(platform::WalkFolder folder, const std::string& folderText, const std::string& pattern,
                     const SearchOptions& options, SearchEvents& events);

}  // namespace search
