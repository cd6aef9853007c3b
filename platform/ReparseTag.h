// Which reparse points are links. Windows marks many entries as reparse
// points: symbolic links, junctions and mount points stand for another name
// (the name-surrogate bit of their tag), while cloud placeholders,
// deduplicated files and the like are ordinary files and folders whose data
// a driver supplies. Walks decide by this one rule on every backend; the tag
// is the find record's dwReserved0.
#pragma once

#include <cstdint>

#include "platform/mAPIConstants.h"

namespace platform {

inline constexpr std::uint32_t kReparseTagSymlink = 0xA000000C;
inline constexpr std::uint32_t kReparseTagMountPoint = 0xA0000003;  // junctions too
inline constexpr std::uint32_t kReparseTagNameSurrogate = 0x20000000;

// True when an entry with these attributes and reparse tag is a link. Tag 0
// is reserved and carried by no reparse point: a listing that gives it has
// not told the tag (Wine's do not), so the entry counts as a link, the side
// on which a walk cannot loop.
constexpr bool IsLinkEntry(std::uint32_t attributes, std::uint32_t reparseTag) {
    return (attributes & api::FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (reparseTag == 0 || (reparseTag & kReparseTagNameSurrogate) != 0);
}

// What an entry opened without following reparse points is, from the
// FILE_ATTRIBUTE_TAG_INFO of its handle (GetFileInformationByHandleEx,
// FileAttributeTagInfo): a link by the rule above, else a folder or not.
// The tag means something only with the reparse-point attribute, which
// IsLinkEntry asks first.
enum class OpenedEntry { Folder, Link, NotFolder };
constexpr OpenedEntry OpenedEntryOf(std::uint32_t attributes, std::uint32_t reparseTag) {
    if (IsLinkEntry(attributes, reparseTag)) return OpenedEntry::Link;
    return (attributes & api::FILE_ATTRIBUTE_DIRECTORY) != 0 ? OpenedEntry::Folder : OpenedEntry::NotFolder;
}

}  // namespace platform
