#include "ui/LookIn.h"

#include "fsutil/ts.h"
#include "platform/FolderWalk.h"
#include "platform/HostPaths.h"
#include "platform/runtime/CaseFold.h"

namespace ui {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (rt::FoldAscii(text[i]) != rt::FoldAscii(prefix[i])) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char upper = rt::FoldAscii(c);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

// "%20" and the like as the bytes they stand for; a "%" that starts no
// such pair stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            out += text[i];
            continue;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// "/C:/x" of an address is "C:\x" on a system with drives.
std::string AsSystemPath(std::string path) {
    if (platform::kHostSeparator != '\\') return path;
    if (path.size() >= 3 && path[0] == '/' && platform::HasDriveSpec(std::string_view(path).substr(1)))
        path.erase(0, 1);
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Why the search cannot read the folder, in the system's words; nothing
// when it can. Opening alone is not enough: Windows lists a folder only
// with the right to read it, so a name is looked for in it too.
std::optional<std::string> FolderProblem(const std::string& folder) {
    platform::WalkFolder opened = platform::WalkFolder::Open(folder);
    if (!opened.IsOpen()) return opened.Problem();
    const platform::WalkFolder::Pattern probe("x");
    platform::FolderListing listing;
    if (!opened.List(probe, false, false, listing)) return opened.Problem();
    return std::nullopt;
}

LookIn Refused(std::string text) { return {{}, std::move(text)}; }

// The folder of a typed text (a Linux path is turned into Windows text),
// checked as the search will read it.
LookIn Checked(std::string_view shown, std::string_view typed) {
    const std::optional<std::string> windows = platform::FromUserFolder(typed);
    // A Linux path is that path: one outside every drive is searched nowhere else.
    if (!windows) return Refused("Cannot search " + std::string(shown) + ": no drive holds it.");
    const std::string folder = ts::EnsureEndsWith(*windows, "\\");
    if (const auto problem = FolderProblem(folder))
        return Refused("Cannot search " + std::string(shown) + ": " + *problem + ".");
    return {folder, {}};
}

}  // namespace

bool IsFileAddress(std::string_view text) { return StartsWithFolded(text, "file:"); }

std::optional<std::string> PathOfFileAddress(std::string_view address) {
    std::string_view rest = address.substr(5);  // after "file:"
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !(host.size() == 9 && StartsWithFolded(host, "localhost"))) return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    }
    return AsSystemPath(PercentDecoded(rest));
}

LookIn ResolveLookIn(const std::string& typed) {
    const std::string_view trimmed = Trimmed(typed);
    if (trimmed.empty()) return Refused("Cannot search: Look In is blank. Type the folder to search in it.");
    if (IsFileAddress(trimmed)) {
        const auto path = PathOfFileAddress(trimmed);
        if (!path)
            return Refused("Cannot search " + std::string(trimmed) +
                           ": the address names another computer; only this computer's folders can be searched.");
        return Checked(trimmed, *path);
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
