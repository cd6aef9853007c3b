// POSIX backend: one read of an open folder into a listing, shared by the
// directory enumeration and the one-pass walk, so that both see the same
// entries with the same attributes in the same order.
#pragma once

#include <fcntl.h>

#include <span>
#include <string_view>

#include "platform/FolderListing.h"
#include "platform/Wildcard.h"

namespace platform::posix {

// Appends to `out`, in listing order: "." and ".." when listDots and the
// pattern matches them; every entry the pattern matches (one alone for a
// pattern without wildcards); with withFolders also every other folder,
// unmarked. False when the kernel refused to read (errno tells why); the
// entries read until then stay.
// Opens the folder of a Windows folder text for listing: the folder itself,
// not its "." entry, which a folder without search permission would refuse;
// "X:" is the current folder of drive X and "" the current folder; a name
// missing as typed is matched in any letter case. -1 with errno on failure.
// `flags` O_PATH reaches a folder the user may pass through but not read.
int OpenFolder(std::string_view text, int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC);

bool ListFolder(int fd, const WildcardPattern& pattern, bool listDots, bool withFolders, FolderListing& out);

// The same with several name patterns (an entry is chosen when any of them
// chooses it, each as it would alone) and folders left out: those whose
// names as the host stores them any of skipFolders (Rule::AsStored) matches.
struct ListPatterns {
    std::span<const WildcardPattern> names;
    std::span<const WildcardPattern> skipFolders;
};
bool ListFolder(int fd, const ListPatterns& patterns, bool listDots, bool withFolders, FolderListing& out);

}  // namespace platform::posix
