// POSIX backend: Windows file attributes of host entries. Folder and
// read-only come from the mode, hidden from a leading "." of the name, and
// hidden and system also from the extended attribute user.DOSATTRIB (text
// such as "0x2"), where Windows file servers keep them too.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/mAPIConstants.h"

namespace platform::posix {

// What the host tells about one entry. The directory enumeration knows the
// type from the directory itself and the mode only where it had to stat.
struct EntryFacts {
    // The entry is a folder, or a link that leads to one.
    bool folder = false;
    // The entry is a link the system shows as such: a link to a folder, and
    // a link whose target is missing. A link to a file reads like the file.
    bool reparsePoint = false;
    // Permission bits of the entry (of its target, for a link), when known.
    std::optional<mode_t> mode;
};

// What a stat of the entry (following links) and, for a link, whether it is
// one, tell.
EntryFacts FactsFromStat(const struct stat& target, bool isLink);

// Folder 0x10, link to a folder 0x410, archive 0x20 for everything else,
// read-only 0x1 when the mode is known and has no write bit (folders too),
// hidden 0x2 for names beginning with "." ("." and ".." excepted).
api::DWORD Attributes(std::string_view name, const EntryFacts& facts);

// What the mode alone gives: folder (0x10) or archive (0x20, every other
// entry), and read-only (0x1) when no write bit is set.
api::DWORD ModeAttributes(mode_t mode);

// The reparse tag of an entry with these attributes: every reparse point
// here is a symbolic link.
api::DWORD ReparseTag(api::DWORD attributes);

// The whole set, from the mode of what the name reaches (links followed),
// whether the name itself is a link, the name's last element and the bits
// stored in user.DOSATTRIB. A link to a folder adds reparse point (0x400).
api::DWORD AttributesOf(mode_t targetMode, bool isLink, std::string_view nameElement, api::DWORD stored);

// True for a name element beginning with "." (but not "." or "..").
bool IsHiddenName(std::string_view nameElement);

// The hidden and system bits of a user.DOSATTRIB value: a leading "0x"
// hexadecimal text, ended by its end or a NUL (file servers may append a
// binary record after the NUL). 0 when the text is not of that form.
api::DWORD ParseDosAttrib(std::string_view value);

// The attributes of a host path; INVALID_FILE_ATTRIBUTES when it cannot be
// reached (missing, dangling link).
api::DWORD HostAttributes(const std::string& hostPath);

// Sets read-only through the mode (files only) and hidden and system
// through user.DOSATTRIB; false when the path cannot be reached.
bool SetHostAttributes(const std::string& hostPath, api::DWORD attributes);

}  // namespace platform::posix
