// Win32 backend: the layer's own drive and share mappings over the system's
// names. Unmapped names reach the system as they are; a mapped drive or
// share stands for a folder of the system's, per process (unlike "subst",
// which would change every program's drives), so tests of both backends can
// set drives up alike.
#include "platform/HostPaths.h"

#include <array>
#include <map>

#include "platform/win32/System.h"

namespace platform {

namespace {

struct Mappings {
    std::array<std::optional<std::string>, 26> drives;
    std::map<std::string, Share> shares;  // "SERVER\SHARE" -> share
};

Mappings& State() {
    static Mappings mappings;
    return mappings;
}

std::string UpperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = rt::FoldAscii(c);
    return out;
}

std::size_t DriveSlot(char letter) { return static_cast<std::size_t>(rt::FoldAscii(letter) - 'A'); }

// Folder plus the rest of a name, with exactly one "\" between.
std::string Join(std::string folder, std::string_view rest) {
    const bool separated = !rest.empty() && IsPathSeparator(rest.front());
    while (!rest.empty() && IsPathSeparator(rest.front())) rest.remove_prefix(1);
    if ((separated || !rest.empty()) && !folder.empty() && !IsPathSeparator(folder.back())) folder += '\\';
    folder += rest;
    return folder;
}

std::string CurrentDirectory() {
    const DWORD needed = GetCurrentDirectoryA(0, nullptr);
    std::string out(needed, '\0');
    out.resize(GetCurrentDirectoryA(needed, out.data()));
    return out;
}

// The mapped folder that holds a system path, compared without regard to
// case and with "\" as separator; "" when none does.
bool MappedFolderHolds(const std::string& folder, const std::string& path) {
    std::string a = UpperText(folder), b = UpperText(path);
    while (!a.empty() && IsPathSeparator(a.back())) a.pop_back();
    return b.compare(0, a.size(), a) == 0 && (b.size() == a.size() || IsPathSeparator(b[a.size()]));
}

}  // namespace

void MapDrive(char letter, const std::string& folder) {
    if (!IsDriveLetter(letter)) return;
    auto& slot = State().drives[DriveSlot(letter)];
    if (folder.empty())
        slot.reset();
    else
        slot = folder;
}

std::optional<std::string> DriveFolder(char letter) {
    if (!IsDriveLetter(letter)) return std::nullopt;
    if (const auto& mapped = State().drives[DriveSlot(letter)]) return mapped;
    if ((GetLogicalDrives() & (1u << DriveSlot(letter))) == 0) return std::nullopt;
    return std::string(1, rt::FoldAscii(letter)) + ":\\";
}

void ResetMappings() { State() = Mappings(); }

void RegisterShare(const std::string& server, const std::string& share, const std::string& folder, bool remote) {
    State().shares[UpperText(server) + '\\' + UpperText(share)] = Share{folder, remote};
}

char CurrentDrive() {
    const std::string cwd = CurrentDirectory();
    char best = DriveHolding(State().drives, [&cwd](const std::string& folder) { return MappedFolderHolds(folder, cwd); });
    if (best == 0 && HasDriveSpec(cwd)) best = rt::FoldAscii(cwd[0]);
    return best;
}

std::optional<Share> FindShare(std::string_view server, std::string_view share) {
    if (server.empty() || share.empty()) return std::nullopt;
    const auto found = State().shares.find(UpperText(server) + '\\' + UpperText(share));
    if (found == State().shares.end()) return std::nullopt;
    return found->second;
}

// Names the layer maps become the system's names; every other name is
// already one. "\\?\" and "\\.\" names are the system's own.
std::optional<std::string> ToHostPath(std::string_view text) {
    if (text.rfind("\\\\?\\", 0) == 0 || text.rfind("\\\\.\\", 0) == 0) return std::string(text);
    if (const auto name = SplitShareName(text)) {
        if (const auto found = FindShare(name->server, name->share)) return Join(found->folder, name->rest);
        return std::string(text);
    }
    if (HasDriveSpec(text)) {
        const auto& mapped = State().drives[DriveSlot(text[0])];
        if (!mapped) return std::string(text);
        const std::string_view rest = text.substr(2);
        // "X:name" is relative to the current folder when that lies on X:.
        if (!rest.empty() && !IsPathSeparator(rest.front()) && CurrentDrive() == rt::FoldAscii(text[0]))
            return Join(CurrentDirectory(), rest);
        return Join(*mapped, rest);
    }
    if (!text.empty() && IsPathSeparator(text[0])) {
        const char drive = CurrentDrive();
        if (drive != 0 && State().drives[DriveSlot(drive)]) return Join(*State().drives[DriveSlot(drive)], text);
    }
    return std::string(text);
}

std::string FullPathText(std::string_view text) {
    const std::string name(text);
    const DWORD needed = GetFullPathNameA(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::string full(needed, '\0');
    full.resize(GetFullPathNameA(name.c_str(), needed, full.data(), nullptr));
    return full;
}

// Windows names cannot hold "\": nothing to stand in for.
std::string ToSystemName(std::string_view hostName) { return std::string(hostName); }

// The system's own names need no turning into Windows text.
std::optional<std::string> FromHostPath(std::string_view absolutePath) { return std::string(absolutePath); }
std::optional<std::string> FromUserFolder(std::string_view typed) { return std::string(typed); }
std::string ToHostName(std::string_view systemName) { return std::string(systemName); }

// Names are shown as the system knows them, mapped drives and shares
// resolved, so that other programs can open them; "\" separates, as a
// "/" taken from a pattern would stand out in a listing.
std::string DisplayPath(std::string_view text) {
    std::string shown = ToHostPath(text).value_or(std::string(text));
    for (char& c : shown)
        if (c == '/') c = '\\';
    return shown;
}

}  // namespace platform
