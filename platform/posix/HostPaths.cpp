// POSIX backend: Windows path texts onto host paths.
#include "platform/HostPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "platform/posix/CaseMatch.h"
#include "platform/posix/Mounts.h"

namespace platform {

namespace {

constexpr std::string_view kBackslashStandIn = "\xEF\x81\x9C";  // U+F05C

struct Mappings {
    std::array<std::optional<std::string>, 26> drives;
    std::map<std::string, Share> shares;  // "SERVER\SHARE" -> share
};

using posix::CurrentDirectory;

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

int DriveIndex(char letter) {
    const char upper = Upper(letter);
    return (upper >= 'A' && upper <= 'Z') ? upper - 'A' : -1;
}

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

Mappings DefaultMappings() {
    Mappings mappings;
    mappings.drives['Z' - 'A'] = "/";
    // The window's default folder is D:\, so its first search looks at the
    // user's own files.
    if (std::string home = HomeFolder(); !home.empty()) mappings.drives['D' - 'A'] = std::move(home);
    AddDrivesFromEnvironment(mappings);
    return mappings;
}

Mappings& State() {
    static Mappings mappings = DefaultMappings();
    return mappings;
}

// The folder without trailing "/" ("/" stays "/").
std::string_view Trimmed(std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    return folder;
}

bool FolderHolds(std::string_view folder, std::string_view path) {
    folder = Trimmed(folder);
    if (folder == "/") return !path.empty() && path.front() == '/';
    return path.substr(0, folder.size()) == folder && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The mapped drive whose folder holds the absolute host path, the longest
// folder winning (the first letter among equals); 0 when none holds it.
char DriveHolding(std::string_view path) {
    char best = 0;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < 26; ++i) {
        const auto& folder = State().drives[i];
        if (folder && FolderHolds(*folder, path) && (best == 0 || Trimmed(*folder).size() > bestLength)) {
            best = static_cast<char>('A' + i);
            bestLength = Trimmed(*folder).size();
        }
    }
    return best;
}

// Appends the elements of a Windows path text to a host path, one "/" each,
// turning U+F05C back into "\".
void AppendElements(std::string& out, std::string_view text) {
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
        if (IsPathSeparator(text[pos])) {
            if (out.empty() || out.back() != '/') out += '/';
            ++pos;
        } else if (text.substr(pos, kBackslashStandIn.size()) == kBackslashStandIn) {
            out += '\\';
            pos += kBackslashStandIn.size();
        } else {
            out += text[pos++];
        }
    }
}

// Folder plus the rest of a name, with exactly one "/" between.
std::string Join(const std::string& folder, std::string_view rest) {
    std::string out = folder;
    if (!rest.empty() && !IsPathSeparator(rest.front()) && !out.empty() && out.back() != '/') out += '/';
    AppendElements(out, rest);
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
    if (Upper(CurrentDrive()) == Upper(text[0])) return Join(CurrentDirectory(), rest);
    return Join(*folder, rest);
}

// True when every mapped drive is "/": the current directory then lies on
// the first of them, wherever it is, and need not be asked for.
bool OnlyRootMapped() {
    for (const auto& folder : State().drives)
        if (folder && *folder != "/") return false;
    return true;
}

}  // namespace

void MapDrive(char letter, const std::string& folder) {
    const int index = DriveIndex(letter);
    if (index < 0) return;
    auto& slot = State().drives[static_cast<std::size_t>(index)];
    if (folder.empty())
        slot.reset();
    else
        slot = folder;
}

std::optional<std::string> DriveFolder(char letter) {
    const int index = DriveIndex(letter);
    if (index < 0) return std::nullopt;
    return State().drives[static_cast<std::size_t>(index)];
}

void ResetMappings() { State() = DefaultMappings(); }

void RegisterShare(const std::string& server, const std::string& share, const std::string& folder, bool remote) {
    State().shares[UpperText(server) + '\\' + UpperText(share)] = Share{folder, remote};
}

char CurrentDrive() {
    if (OnlyRootMapped()) {
        for (std::size_t i = 0; i < 26; ++i)
            if (State().drives[i]) return static_cast<char>('A' + i);
        return 0;
    }
    return DriveHolding(CurrentDirectory());
}

std::optional<std::string> ShareFolder(std::string_view server, std::string_view share) {
    auto found = FindShare(server, share);
    if (!found) return std::nullopt;
    return std::move(found->folder);
}

std::optional<Share> FindShare(std::string_view server, std::string_view share) {
    if (server.empty() || share.empty()) return std::nullopt;
    const std::string key = UpperText(server) + '\\' + UpperText(share);
    if (auto found = State().shares.find(key); found != State().shares.end()) return found->second;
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

std::optional<ShareName> SplitShareName(std::string_view text) {
    if (text.size() < 2 || !IsPathSeparator(text[0]) || !IsPathSeparator(text[1])) return std::nullopt;
    std::size_t serverEnd = 2;
    while (serverEnd < text.size() && !IsPathSeparator(text[serverEnd])) ++serverEnd;
    if (serverEnd >= text.size()) return std::nullopt;
    std::size_t shareEnd = serverEnd + 1;
    while (shareEnd < text.size() && !IsPathSeparator(text[shareEnd])) ++shareEnd;
    return ShareName{text.substr(2, serverEnd - 2), text.substr(serverEnd + 1, shareEnd - serverEnd - 1),
                     text.substr(shareEnd)};
}

std::optional<std::string> ToHostPath(std::string_view text) {
    if (text.size() >= 2 && IsPathSeparator(text[0]) && IsPathSeparator(text[1])) return UncToHost(text);
    if (text.size() >= 2 && text[1] == ':' && DriveIndex(text[0]) >= 0) return DriveToHost(text);
    if (!text.empty() && IsPathSeparator(text[0])) {
        auto folder = DriveFolder(CurrentDrive());
        if (!folder) return std::nullopt;
        return Join(*folder, text);
    }
    std::string out;
    AppendElements(out, text);
    return out;
}

std::string ToSystemName(std::string_view hostName) {
    std::string out;
    out.reserve(hostName.size());
    for (char c : hostName) {
        if (c == '\\')
            out += kBackslashStandIn;
        else
            out += c;
    }
    return out;
}

std::string FromHostPath(std::string_view path) {
    const char drive = DriveHolding(path);
    const char letter = drive == 0 ? 'Z' : drive;
    const std::size_t skip = drive == 0 ? 0 : Trimmed(*DriveFolder(drive)).size();
    std::string out{letter, ':'};
    std::string_view rest = path.substr(skip == 1 ? 0 : skip);  // a drive on "/" keeps the leading "/"
    if (rest.empty() || rest.front() != '/') out += '\\';
    for (char c : rest) {
        if (c == '/') {
            if (out.back() != '\\') out += '\\';
        } else if (c == '\\') {
            out += kBackslashStandIn;
        } else {
            out += c;
        }
    }
    return out;
}

std::string FromUserFolder(std::string_view typed) {
    if (typed.empty()) return {};
    if (typed.front() == '/') return FromHostPath(typed);
    if (typed.front() == '~' && (typed.size() == 1 || typed[1] == '/'))
        return FromHostPath(HomeFolder() + "/" + std::string(typed.substr(1)));
    return std::string(typed);
}

std::string DisplayPath(std::string_view text) {
    auto host = ToHostPath(text);
    return host ? posix::AsOnDisk(std::move(*host)) : std::string(text);
}

}  // namespace platform
