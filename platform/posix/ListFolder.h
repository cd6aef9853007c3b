// POSIX backend: one read of an open folder into a listing, shared by the
// directory enumeration and the one-pass walk, so that both see the same
// entries with the same attributes in the same order.
#pragma once

#include "platform/FolderListing.h"
#include "platform/posix/Wildcard.h"

namespace platform::posix {

// Appends to `out`, in listing order: "." and ".." when listDots and the
// pattern matches them; every entry the pattern matches (one alone for a
// pattern without wildcards); with withFolders also every other folder,
// unmarked. False when the kernel refused to read (errno tells why); the
// entries read until then stay.
bool ListFolder(int fd, const WildcardPattern& pattern, bool listDots, bool withFolders, FolderListing& out);

}  // namespace platform::posix
