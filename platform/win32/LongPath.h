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

// Code-page text to UTF-16 and back (the code page is UTF-8 under our
// manifest).
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// The full "\\?\C:\..." or "\\?\UNC\server\share\..." form of a name:
// relative names, "." and ".." resolved first, as the prefix turns off
// every such rule.
std::wstring ExtendedPath(const std::string& text);
std::wstring ExtendedPath(const SystemName& name);

// The full name of a code-page text as GetFullPathNameW makes it; a
// "\\?\" text as it stands.
std::wstring FullPath(std::string_view text);

// Where a "\\?\" form of a name was given back by the system, the name
// without it.
std::string WithoutExtendedPrefix(std::string text);

// Copies text with its NUL into a field of `size` bytes, cut to fit.
void CopyCut(char* field, std::size_t size, std::string_view text);

}  // namespace platform::win32
