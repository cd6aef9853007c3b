// Win32 backend: names through the layer's own drive and share mappings
// (platform/DriveMappings.h). Unmapped names reach the system as they are;
// a mapped drive or share stands for a folder of the system's, per process
// (unlike "subst", which would change every program's drives), so tests of
// both backends can set drives up alike.
#include "platform/HostPaths.h"

#include "platform/DriveMappings.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/System.h"

namespace platform {

// A process starts with no mappings: the system's own drives serve.
Mappings DefaultMappings() { return {}; }

namespace {

// Folder plus the rest of a name, with exactly one "\" between.
std::string Join(std::string folder, std::string_view rest) {
    const bool separated = !rest.empty() && IsPathSeparator(rest.front());
    while (!rest.empty() && IsPathSeparator(rest.front())) rest.remove_prefix(1);
    if ((separated || !rest.empty()) && !folder.empty() && !IsPathSeparator(folder.back())) folder += '\\';
    folder += rest;
    return folder;
}

// The wide function: the single-byte one stops at MAX_PATH.
std::string CurrentDirectory() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring out(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, out.data());
    out.resize(length < needed ? length : 0);
    return win32::Narrow(out);
}

// The mapped folder that holds a system path, compared without regard to
// case and with "\" as separator; "" when none does.
bool MappedFolderHolds(const std::string& folder, const std::string& path) {
    std::string a = UpperText(folder), b = UpperText(path);
    while (!a.empty() && IsPathSeparator(a.back())) a.pop_back();
    return b.compare(0, a.size(), a) == 0 && (b.size() == a.size() || IsPathSeparator(b[a.size()]));
}

}  // namespace

std::optional<std::string> DriveFolder(char letter) {
    if (auto mapped = MappedFolder(letter)) return mapped;
    const int index = DriveIndex(letter);
    if (index < 0 || (GetLogicalDrives() & (1u << index)) == 0) return std::nullopt;
    return std::string(1, rt::FoldAscii(letter)) + ":\\";
}

char CurrentDrive() {
    const std::string cwd = CurrentDirectory();
    char best = DriveHolding(MappingState().drives, [&cwd](const std::string& folder) { return MappedFolderHolds(folder, cwd); });
    if (best == 0 && HasDriveSpec(cwd)) best = rt::FoldAscii(cwd[0]);
    return best;
}

std::optional<Share> FindShare(std::string_view server, std::string_view share) {
    return RegisteredShare(server, share);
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
        const auto mapped = MappedFolder(text[0]);
        if (!mapped) return std::string(text);
        const std::string_view rest = text.substr(2);
        // "X:name" is relative to the current folder when that lies on X:.
        if (!rest.empty() && !IsPathSeparator(rest.front()) && CurrentDrive() == rt::FoldAscii(text[0]))
            return Join(CurrentDirectory(), rest);
        return Join(*mapped, rest);
    }
    if (!text.empty() && IsPathSeparator(text[0])) {
        if (const auto mapped = MappedFolder(CurrentDrive())) return Join(*mapped, text);
    }
    return std::string(text);
}

// GetFullPathNameW, as the single-byte function takes names of fewer than
// MAX_PATH characters only; a text the system makes no full name of stays
// as it is, so no name ever becomes an empty path.
std::string FullPathText(std::string_view text) {
    const std::wstring full = win32::FullPath(text);
    return full.empty() ? std::string(text) : win32::Narrow(full);
}

// Windows names cannot hold "\": nothing to stand in for.
std::string ToSystemName(std::string_view hostName) { return std::string(hostName); }

// The system's own names need no turning into Windows text.
std::optional<std::string> FromHostPath(std::string_view absolutePath) { return std::string(absolutePath); }
std::optional<std::string> FromUserFolder(std::string_view typed) { return std::string(typed); }
std::optional<std::string> ToHostName(std::string_view systemName) { return std::string(systemName); }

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
