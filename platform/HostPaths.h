// How the platform layer reaches the host's file system from a Windows path
// text: drive letters, \\server\share names, rooted and relative names.
// Callers above the layer never use host paths; tests and start-up use the
// mapping functions to set drives and shares up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Both "\" and "/" separate the elements of a name that reaches the host.
inline bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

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

// The host path of a Windows path text; nullopt when it lies on an unmapped
// drive or an unknown share. Both "\" and "/" separate; U+F05C in an element
// stands for a "\" of the host name.
std::optional<std::string> ToHostPath(std::string_view text);

// The Windows text of an absolute host path: on the mapped drive with the
// longest folder that holds it (else Z:), "\" inside a host name shown as
// U+F05C. "/home/me/Music" is "D:\Music" when D: is "/home/me".
std::string FromHostPath(std::string_view absolutePath);

// A folder as the user typed it, as Windows text: one beginning with "/" or
// "~" is a host path ("~" the home folder); any other text (drive, share or
// relative names) is Windows text already and comes back as it stands.
std::string FromUserFolder(std::string_view typed);

// A Windows path text as the user reads it on this host: its host path, or
// the text itself when it maps to none. For display only.
std::string DisplayPath(std::string_view text);
// Where the name of a file begins in its display path: after the last "/",
// or at 0.
inline std::size_t DisplayNameStart(std::string_view displayPath) { return displayPath.rfind('/') + 1; }

// A host name element as the system shows it: each "\" becomes U+F05C.
std::string ToSystemName(std::string_view hostName);

// The host folder of a network share mounted here (nfs, cifs, ...) or
// registered, for "\\server\share"; nullopt when unknown.
std::optional<std::string> ShareFolder(std::string_view server, std::string_view share);

struct Share {
    std::string folder;
    bool remote = true;  // mounted network shares always are
};
// The share "\\server\share" as registered or mounted; nullopt when unknown.
std::optional<Share> FindShare(std::string_view server, std::string_view share);

// The parts of a name "\\server\share\rest": the share runs to the next
// separator or the end, and rest keeps its leading separator. nullopt unless
// the text begins with two separators and a separator ends the server.
struct ShareName {
    std::string_view server;
    std::string_view share;
    std::string_view rest;
};
std::optional<ShareName> SplitShareName(std::string_view text);

}  // namespace platform
