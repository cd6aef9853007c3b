// The system's file attributes worked out from what the host tells about an
// entry. One function for every caller: the directory enumeration (which
// knows the type from the directory and the mode only where it had to stat)
// and the attribute queries on a single name (which stat it).
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string_view>

#include "fsutil/mAPIConstants.h"

namespace platform::posix {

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

}  // namespace platform::posix
