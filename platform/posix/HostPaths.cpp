// POSIX backend: Windows path texts onto host paths.
#include "platform/HostPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/DriveMappings.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/Mounts.h"

namespace platform {

namespace {

using posix::CurrentDirectory;

// The user's home folder: $HOME, else the password database's entry.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// "D=/srv/music;C=/home/me"; "D=" unmaps D.
void AddDrivesFromEnvironment(Mappings& mappings) {
    const char* value = std::getenv("TARNWICK_DRIVES");
    if (value == nullptr) return;
    std::string_view rest(value);
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view item = rest.substr(0, end);
        if (item.size() >= 2 && item[1] == '=' && DriveIndex(item[0]) >= 0) {
            auto& slot = mappings.drives[static_cast<std::size_t>(DriveIndex(item[0]))];
            if (item.size() == 2)
                slot.reset();
            else
                slot = std::string(item.substr(2));
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
}

}  // namespace

// Z: is the root; TARNWICK_DRIVES adds to and overrides the defaults.
Mappings DefaultMappings() {
    Mappings mappings;
    mappings.drives['Z' - 'A'] = "/";
    // The window's default folder is D:\, so its first search looks at the
    // user's own files.
    if (std::string home = HomeFolder(); !home.empty()) mappings.drives['D' - 'A'] = std::move(home);
    AddDrivesFromEnvironment(mappings);
    return mappings;
}

namespace {

// The mapped drive whose folder holds the absolute host path, the longest
// folder winning (the first letter among equals); 0 when none holds it.
char DriveHoldingPath(std::string_view path) {
    return DriveHolding(MappingState().drives, [path](const std::string& folder) { return FolderHolds(folder, path); });
}

// Appends the elements of a Windows path text to a host path, one "/" each,
// the stand-ins turned back into what they stand for. False for a text no
// host name is shown with: an escape before anything but a stand-in.
bool AppendElements(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Ordinary bytes go over in runs: names are mapped on every query.
        // A plain scan: find_first_of calls memchr once per byte of the name.
        std::size_t stop = pos;
        while (stop < text.size() && text[stop] != '\\' && text[stop] != '/' && text[stop] != '\xEF') ++stop;
        out.append(text.substr(pos, stop - pos));
        pos = stop;
        if (pos == text.size()) break;
        const std::string_view rest = text.substr(pos);
        if (IsPathSeparator(text[pos])) {
            if (out.empty() || out.back() != '/') out += '/';
            ++pos;
        } else if (rest.starts_with(kBackslashStandIn)) {
            out += '\\';
            pos += kBackslashStandIn.size();
        } else if (rest.starts_with(kNameEscape)) {
            const std::string_view escaped = rest.substr(kNameEscape.size(), kNameEscape.size());
            if (escaped != kBackslashStandIn && escaped != kNameEscape) return false;
            out += escaped;
            pos += kNameEscape.size() + escaped.size();
        } else {
            out += text[pos++];
        }
    }
    return true;
}

// Appends a host name element as the system shows it.
void AppendSystemName(std::string& out, std::string_view host) {
    std::size_t pos = 0;
    while (pos < host.size()) {
        std::size_t stop = pos;
        while (stop < host.size() && host[stop] != '\\' && host[stop] != '\xEF') ++stop;
        out.append(host.substr(pos, stop - pos));
        pos = stop;
        if (pos == host.size()) break;
        const std::string_view rest = host.substr(pos);
        if (host[pos] == '\\') {
            out += kBackslashStandIn;
            ++pos;
        } else if (rest.starts_with(kBackslashStandIn) || rest.starts_with(kNameEscape)) {
            out += kNameEscape;
            out += rest.substr(0, kNameEscape.size());
            pos += kNameEscape.size();
        } else {
            out += host[pos++];
        }
    }
}

// Appends a host path as Windows text: each run of "/" as one "\", each
// element as the system shows it.
void AppendSystemPath(std::string& out, std::string_view path) {
    while (true) {
        const std::size_t slash = std::min(path.find('/'), path.size());
        AppendSystemName(out, path.substr(0, slash));
        if (slash == path.size()) return;
        if (out.empty() || out.back() != '\\') out += '\\';
        path.remove_prefix(slash + 1);
    }
}

// Folder plus the rest of a name, with exactly one "/" between.
std::optional<std::string> Join(const std::string& folder, std::string_view rest) {
    std::string out = folder;
    if (!rest.empty() && !IsPathSeparator(rest.front()) && !out.empty() && out.back() != '/') out += '/';
    if (!AppendElements(out, rest)) return std::nullopt;
    return out;
}

std::optional<std::string> UncToHost(std::string_view text) {
    const auto name = SplitShareName(text);
    if (!name) return std::nullopt;  // a server alone is no folder
    auto folder = ShareFolder(name->server, name->share);
    if (!folder) return std::nullopt;
    return Join(*folder, name->rest);
}

std::optional<std::string> DriveToHost(std::string_view text) {
    auto folder = DriveFolder(text[0]);
    if (!folder) return std::nullopt;
    const std::string_view rest = text.substr(2);
    if (rest.empty() || IsPathSeparator(rest.front())) return Join(*folder, rest);
    // "C:name" is relative to the current directory when that lies on C:.
    if (rt::FoldAscii(CurrentDrive()) == rt::FoldAscii(text[0])) return Join(CurrentDirectory(), rest);
    return Join(*folder, rest);
}

// True when every mapped drive is "/": the current directory then lies on
// the first of them, wherever it is, and need not be asked for.
bool OnlyRootMapped() {
    for (const auto& folder : MappingState().drives)
        if (folder && *folder != "/") return false;
    return true;
}

}  // namespace

// Only the layer's mappings reach the host here: an unmapped drive does not
// exist.
std::optional<std::string> DriveFolder(char letter) { return MappedFolder(letter); }

char CurrentDrive() {
    if (OnlyRootMapped()) {
        for (std::size_t i = 0; i < 26; ++i)
            if (MappingState().drives[i]) return static_cast<char>('A' + i);
        return 0;
    }
    return DriveHoldingPath(CurrentDirectory());
}

std::optional<Share> FindShare(std::string_view server, std::string_view share) {
    if (server.empty() || share.empty()) return std::nullopt;
    if (auto registered = RegisteredShare(server, share)) return registered;
    const std::string key = ShareKey(server, share);
    for (const auto& mount : posix::ReadMounts()) {
        if (!posix::IsNetworkFileSystem(mount.type)) continue;
        std::string source = mount.source;
        for (char& c : source)
            if (c == '/') c = '\\';
        if (source.size() > 2 && source.compare(0, 2, "\\\\") == 0 && UpperText(source.substr(2)) == key)
            return Share{mount.target, true};
    }
    return std::nullopt;
}

std::optional<std::string> ToHostPath(std::string_view text) {
    if (text.size() >= 2 && IsPathSeparator(text[0]) && IsPathSeparator(text[1])) return UncToHost(text);
    if (HasDriveSpec(text)) return DriveToHost(text);
    if (!text.empty() && IsPathSeparator(text[0])) {
        auto folder = DriveFolder(CurrentDrive());
        if (!folder) return std::nullopt;
        return Join(*folder, text);
    }
    return ToHostName(text);
}

std::optional<std::string> ToHostName(std::string_view text) {
    std::string out;
    if (!AppendElements(out, text)) return std::nullopt;
    return out;
}

std::string ToSystemName(std::string_view hostName) {
    std::string out;
    out.reserve(hostName.size());
    AppendSystemName(out, hostName);
    return out;
}

std::optional<std::string> FromHostPath(std::string_view path) {
    const char drive = DriveHoldingPath(path);
    if (drive == 0) return std::nullopt;
    const std::size_t skip = TrimmedFolder(*DriveFolder(drive)).size();
    std::string out{drive, ':'};
    std::string_view rest = path.substr(skip == 1 ? 0 : skip);  // a drive on "/" keeps the leading "/"
    if (rest.empty() || rest.front() != '/') out += '\\';
    AppendSystemPath(out, rest);
    return out;
}

std::optional<std::string> FromUserFolder(std::string_view typed) {
    if (typed.empty()) return std::string();
    if (typed.front() == '/') return FromHostPath(typed);
    if (typed.front() == '~' && (typed.size() == 1 || typed[1] == '/'))
        return FromHostPath(HomeFolder() + "/" + std::string(typed.substr(1)));
    return std::string(typed);
}

std::string DisplayPath(std::string_view text) {
    auto host = ToHostPath(text);
    return host ? posix::AsOnDisk(std::move(*host)) : std::string(text);
}

namespace {

// The Windows text of the current directory, "X:\..." on its drive; empty
// when no mapped drive holds it.
std::string CurrentFolderText() {
    const char drive = CurrentDrive();
    const auto folder = DriveFolder(drive);
    if (!folder) return {};
    const std::string cwd = CurrentDirectory();
    std::string text = std::string(1, drive) + ":\\";
    AppendSystemPath(text, std::string_view(cwd).substr(*folder == "/" ? 1 : folder->size()));
    return text;
}

// The root of a full name ("X:\" or "\\server\share\") and its rest.
std::pair<std::string, std::string_view> SplitRoot(std::string_view full) {
    if (const auto share = SplitShareName(full))
        return {"\\\\" + std::string(share->server) + "\\" + std::string(share->share) + "\\", share->rest};
    return {std::string(full.substr(0, 2)) + "\\", full.substr(std::min<std::size_t>(full.size(), 2))};
}

// Elements joined by "\", "." dropped and ".." taking the one before it
// away (never the root).
std::string ResolveDots(std::string root, std::string_view rest) {
    std::vector<std::string_view> kept;
    std::size_t pos = 0;
    while (pos <= rest.size()) {
        std::size_t end = pos;
        while (end < rest.size() && !IsPathSeparator(rest[end])) ++end;
        const std::string_view element = rest.substr(pos, end - pos);
        if (element == "..") {
            if (!kept.empty()) kept.pop_back();
        } else if (!element.empty() && element != ".") {
            kept.push_back(element);
        }
        pos = end + 1;
    }
    for (std::size_t i = 0; i < kept.size(); ++i) root.append(i == 0 ? "" : "\\").append(kept[i]);
    if (!rest.empty() && IsPathSeparator(rest.back()) && !kept.empty()) root += '\\';
    return root;
}

}  // namespace

std::string FullPathText(std::string_view text) {
    std::string full;
    if (SplitShareName(text) || (HasDriveSpec(text) && text.size() > 2 && IsPathSeparator(text[2]))) {
        full = text;
    } else if (!text.empty() && IsPathSeparator(text[0])) {
        full = std::string(1, CurrentDrive()) + ":" + std::string(text);
    } else {
        const bool onOtherDrive = HasDriveSpec(text) && rt::FoldAscii(text[0]) != rt::FoldAscii(CurrentDrive());
        if (onOtherDrive) {
            full = std::string(text.substr(0, 2)) + "\\" + std::string(text.substr(2));
        } else {
            full = CurrentFolderText() + "\\" + std::string(HasDriveSpec(text) ? text.substr(2) : text);
        }
    }
    const auto [root, rest] = SplitRoot(full);
    return ResolveDots(root, rest);
}

}  // namespace platform
