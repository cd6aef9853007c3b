// How the platform layer reaches the host's file system from a Windows path
// text: drive letters, \\server\share names, rooted and relative names.
// Callers above the layer never use host paths; tests and start-up use the
// mapping functions to set drives and shares up.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/CaseFold.h"

namespace platform {

// Both "\" and "/" separate the elements of a name that reaches the host.
inline bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

// What separates the elements of the host's own paths.
#ifdef _WIN32
inline constexpr char kHostSeparator = '\\';
#else
inline constexpr char kHostSeparator = '/';
#endif

// "A" to "Z" in either case.
inline bool IsDriveLetter(char c) {
    const char upper = rt::FoldAscii(c);
    return upper >= 'A' && upper <= 'Z';
}

// True when the text begins with a drive: a letter and ":" ("C:", "c:\x").
inline bool HasDriveSpec(std::string_view text) { return text.size() >= 2 && text[1] == ':' && IsDriveLetter(text[0]); }

// True when a host path is a folder or lies below it; "/" holds every
// absolute path.
// The folder without trailing "/" ("/" stays "/").
inline std::string_view TrimmedFolder(std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    return folder;
}

inline bool FolderHolds(std::string_view folder, std::string_view path) {
    folder = TrimmedFolder(folder);
    if (folder == "/") return !path.empty() && path.front() == '/';
    return path.substr(0, folder.size()) == folder && (path.size() == folder.size() || path[folder.size()] == '/');
}

// Maps drive letter (A to Z, either case) to a host folder; an empty folder
// removes the mapping. By default Z: is mapped to "/" and D: to the user's
// home folder; TARNWICK_DRIVES adds to and overrides those
// ("D=/srv/music;C=/home/me"; "D=" removes D:).
void MapDrive(char letter, const std::string& folder);
// The host folder of a drive, if it is mapped.
std::optional<std::string> DriveFolder(char letter);
// Back to the default mappings, with no registered shares.
void ResetMappings();

// Makes \\server\share reach a host folder (compared without regard to case).
// A remote share stands in for one on another machine: its volume reads as a
// network drive whatever the folder lies on.
void RegisterShare(const std::string& server, const std::string& share, const std::string& folder,
                   bool remote = true);

// The drive letter whose folder holds the current directory (longest
// match), or 0 when none does.
char CurrentDrive();

// How a host name element the system could not hold is shown (POSIX): a
// "\" as U+F05C, and a U+F05C or U+F01B of the host name after the escape
// U+F01B, so that every host name has one text and every text at most one
// host name. A U+F01B before anything else names no host file.
inline constexpr std::string_view kBackslashStandIn = "\xEF\x81\x9C";  // U+F05C
inline constexpr std::string_view kNameEscape = "\xEF\x80\x9B";        // U+F01B
inline constexpr char32_t kBackslashStandInCode = 0xF05C;
inline constexpr char32_t kNameEscapeCode = 0xF01B;

// The host path of a Windows path text; nullopt when it lies on an unmapped
// drive or an unknown share, or holds an escape no host name is shown with.
// Both "\" and "/" separate; the stand-ins above are turned back.
std::optional<std::string> ToHostPath(std::string_view text);

// The full Windows text of a name, as the system's GetFullPathName gives
// it: a relative or rooted name on the current folder or drive, "/" as
// "\", "." and ".." resolved by the text alone.
std::string FullPathText(std::string_view text);

// The Windows text of an absolute host path: on the mapped drive with the
// longest folder that holds it, each element as ToSystemName shows it.
// "/home/me/Music" is "D:\Music" when D: is "/home/me". Nothing when no
// mapped drive holds the path: no other text would reach it.
std::optional<std::string> FromHostPath(std::string_view absolutePath);

// A folder as the user typed it, as Windows text: one beginning with "/" or
// "~" is a host path ("~" the home folder), nothing when no drive holds
// it; any other text (drive, share or relative names) is Windows text
// already and comes back as it stands.
std::optional<std::string> FromUserFolder(std::string_view typed);

// A Windows path text as the user reads it on this host: its host path, or
// the text itself when it maps to none. For display only.
std::string DisplayPath(std::string_view text);
// Where the name of a file begins in its display path: after the last host
// separator, or at 0.
inline std::size_t DisplayNameStart(std::string_view displayPath) { return displayPath.rfind(kHostSeparator) + 1; }

// A host name element as the system shows it: each "\" becomes U+F05C, and
// U+F05C and U+F01B come after the escape U+F01B.
std::string ToSystemName(std::string_view hostName);
// The reverse: a name element (or a relative name) as the host has it;
// nullopt for a text no host name is shown with (a stray U+F01B).
std::optional<std::string> ToHostName(std::string_view systemName);

struct Share {
    std::string folder;
    bool remote = true;  // mounted network shares always are
};
// The share "\\server\share" as registered or mounted; nullopt when unknown.
std::optional<Share> FindShare(std::string_view server, std::string_view share);

// The host folder of a network share mounted here (nfs, cifs, ...) or
// registered, for "\\server\share"; nullopt when unknown.
inline std::optional<std::string> ShareFolder(std::string_view server, std::string_view share) {
    auto found = FindShare(server, share);
    if (!found) return std::nullopt;
    return std::move(found->folder);
}

// The drive (of 26 mapped folders, "A" first) whose folder holds a path,
// the longest such folder winning; 0 when none does.
template <typename Holds>
char DriveHolding(const std::array<std::optional<std::string>, 26>& drives, Holds holds) {
    char best = 0;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const auto& folder = drives[i];
        if (folder && holds(*folder) && (best == 0 || TrimmedFolder(*folder).size() > bestLength)) {
            best = static_cast<char>('A' + i);
            bestLength = TrimmedFolder(*folder).size();
        }
    }
    return best;
}

// The parts of a name "\\server\share\rest": the share runs to the next
// separator or the end, and rest keeps its leading separator. nullopt unless
// the text begins with two separators and a separator ends the server.
struct ShareName {
    std::string_view server;
    std::string_view share;
    std::string_view rest;
};
inline std::optional<ShareName> SplitShareName(std::string_view text) {
    if (text.size() < 2 || !IsPathSeparator(text[0]) || !IsPathSeparator(text[1])) return std::nullopt;
    std::size_t serverEnd = 2;
    while (serverEnd < text.size() && !IsPathSeparator(text[serverEnd])) ++serverEnd;
    if (serverEnd >= text.size()) return std::nullopt;
    std::size_t shareEnd = serverEnd + 1;
    while (shareEnd < text.size() && !IsPathSeparator(text[shareEnd])) ++shareEnd;
    return ShareName{text.substr(2, serverEnd - 2), text.substr(serverEnd + 1, shareEnd - serverEnd - 1),
                     text.substr(shareEnd)};
}

}  // namespace platform
