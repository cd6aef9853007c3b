// Win32 backend: Windows names as the system functions take them. The
// layer's own drive and share mappings are applied first; a name the
// single-byte functions cannot take whole (MAX_PATH and more) goes to the
// wide function of the same name in the "\\?\" form, which has no limit.
// The limits are the system's, so they are measured on the full name the
// system makes of the text: a short relative name can stand for a long one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/System.h"

namespace platform::win32 {

// Names this long and longer skip the single-byte functions. Folders are
// held to MAX_PATH less room for an 8.3 name, so they count too.
inline constexpr std::size_t kLongName = MAX_PATH - 12;

// The longest full name OpenFile (and so the LZ functions) takes, in bytes
// of the code page: its record holds the full name in 128 bytes. Longer
// ones are opened as CreateFileW opens them.
inline constexpr std::size_t kOpenFileLimit = 127;

struct SystemName {
    std::string text;   // the mapped name, in the system code page
    std::wstring full;  // its full name (GetFullPathNameW), or "\\?\..." as given
    bool isLong = false;  // full name of kLongName characters or more
};

// Whether OpenFile refuses the name for the length of its full name.
bool OpenFileRefuses(const SystemName& name);

// The mapped name; nullopt for an unmapped drive of ours or an unknown share.
std::optional<SystemName> ToSystemName(std::string_view name);

// Our UTF-8 texts to UTF-16 and back, every name whole (platform/WideText.h).
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// Whether a name must go to the wide function: a long one, or one with any
// character beyond ASCII. The single-byte functions read their text in the
// active code page, which is not UTF-8 before Windows 10 1903 and never
// holds a lone surrogate; plain ASCII means the same in every code page.
bool NeedsWide(const SystemName& name);

// The name as the wide functions take it: the "\\?\" form for a long one.
std::wstring WideName(const SystemName& name);

// A search text ("folder\\pattern") for FindFirstFileExW. For a long one only
// the folder is made a full name: GetFullPathNameW would also strip the
// pattern's trailing dots ("*." to "*"), which the system's search keeps in
// a short one, and a pattern must mean the same at every depth. Trailing
// blanks go, as the normalisation of a short text drops them.
std::wstring WideSearchPath(const SystemName& name);

// The full "\\?\C:\..." or "\\?\UNC\server\share\..." form of a name:
// relative names, "." and ".." resolved first, as the prefix turns off
// every such rule.
std::wstring ExtendedPath(const std::string& text);
std::wstring ExtendedPath(const SystemName& name);

// The full name of a code-page text as GetFullPathNameW makes it; a
// "\\?\" text as it stands.
std::wstring FullPath(std::string_view text);

// Where a "\\?\" form of a name was given back by the system, the name
// without it: "\\?\C:\x" is "C:\x", "\\?\UNC\s\x" is "\\s\x"; a volume's
// own name ("\\?\Volume{...}\x") has no other form and stays.
std::string WithoutExtendedPrefix(std::string text);

// The folder above a full name ("C:\a\b" gives "C:\a\"), or nothing for a
// root ("C:\", "\\?\Volume{...}\").
std::optional<std::string> ParentFolderText(std::string_view path);

// A final path in the volume's GUID form ("\\?\Volume{...}\a") on the folder
// the volume is mounted on ("D:\mnt\data\a"); unchanged when there is none.
std::string OnMountedFolder(std::string guidPath, std::string_view mountedFolder);

// Copies text with its NUL into a field of `size` bytes, cut to fit.
void CopyCut(char* field, std::size_t size, std::string_view text);

}  // namespace platform::win32
