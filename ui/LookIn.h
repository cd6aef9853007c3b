// What the Search command searches for the text of Look In, decided before
// anything is cleared: the folder as Windows text, or why it cannot be
// searched, in the system's words (the folder is opened and judged as
// tarnwick-find judges its FOLDER, fileclasses/StartFolder.h). A file://
// address is taken as the path it names (fileclasses/FileAddress.h);
// blanks around the text are kept unless only the trimmed text names a
// folder; a blank text, or an address without a path, is refused, never
// taken as a root.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fileclasses/colFiles.h"

namespace ui {

struct LookIn {
    std::string folder;   // Windows text, ready for the pattern to follow
    std::string refusal;  // the status text when the folder cannot be searched
    bool Searchable() const { return refusal.empty(); }
};

LookIn ResolveLookIn(const std::string& typed);

// "  3 folders could not be read." for the end of the summary; empty for none.
std::string NotReadSummary(std::size_t count);
// One line a folder, "folder: why", as the user reads the folder; beyond
// `limit` lines, one more saying how many were left out.
std::string NotReadList(const std::vector<colFiles::FolderNotRead>& folders, std::size_t limit = 25);

}  // namespace ui
