#include "ui/LookIn.h"

#include "fileclasses/FileAddress.h"
#include "fileclasses/StartFolder.h"
#include "platform/HostPaths.h"

namespace ui {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr const char* kBlank = "Cannot search: Look In is blank. Type the folder to search in it.";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

LookIn Refused(std::string text) { return {{}, std::move(text)}; }

// The folder of a typed text (a Linux path is turned into Windows text),
// opened and judged as tarnwick-find judges its FOLDER.
LookIn Checked(std::string_view shown, std::string_view typed) {
    const search::StartFolder start = search::OpenStart({std::string(typed), {}, false, {}});
    // A Linux path is that path: one outside every drive is searched nowhere else.
    if (start.failure == search::StartFolder::Failure::NoDrive)
        return Refused("Cannot search " + std::string(shown) + ": no drive holds it.");
    if (!start.Opened()) return Refused("Cannot search " + std::string(shown) + ": " + start.problem + ".");
    return {start.text, {}};
}

}  // namespace

LookIn ResolveLookIn(const std::string& typed) {
    const std::string_view trimmed = Trimmed(typed);
    if (trimmed.empty()) return Refused(kBlank);
    if (search::IsFileAddress(trimmed)) {
        const search::FolderAddress address = search::PathOfFileAddress(trimmed);
        using Problem = search::FolderAddress::Problem;
        if (address.problem == Problem::NoPath) return Refused(kBlank);
        if (address.problem != Problem::None)
            return Refused("Cannot search " + std::string(trimmed) + ": " + search::AddressProblemText(address.problem) +
                           ".");
        return Checked(trimmed, address.path);
    }
    LookIn asTyped = Checked(typed, typed);
    if (asTyped.Searchable() || trimmed.size() == typed.size()) return asTyped;
    // A name may begin or end with blanks; only when it does not exist is
    // the text taken as if it had none.
    LookIn withoutBlanks = Checked(trimmed, trimmed);
    return withoutBlanks.Searchable() ? withoutBlanks : asTyped;
}

std::string NotReadSummary(std::size_t count) {
    if (count == 0) return {};
    return "  " + std::to_string(count) + (count == 1 ? " folder" : " folders") + " could not be read.";
}

std::string NotReadList(const std::vector<colFiles::FolderNotRead>& folders, std::size_t limit) {
    std::string list;
    for (std::size_t i = 0; i < folders.size() && i < limit; ++i) {
        if (!list.empty()) list += '\n';
        list += platform::DisplayPath(folders[i].folder) + ": " + folders[i].problem;
    }
    if (folders.size() > limit) list += "\n... and " + std::to_string(folders.size() - limit) + " more";
    return list;
}

}  // namespace ui
