// Names looked up without regard to letter case, as the system does: when an
// element of a path does not exist as typed, the entry of its folder that
// matches it without regard to case stands in for it (an entry with the exact
// case always wins; among the others, the first in the listing's order).
// Queries try the path as typed first, so a name that exists costs nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::posix {

// The host path with the letter case of its elements matched to what exists,
// when a query on it failed with `error`; nullopt when the error was not a
// missing name or some element matches nothing.
std::optional<std::string> CaseMatchedAfter(std::string_view hostPath, int error);

// The entry of the open folder `folder` (a descriptor, path-only will do)
// equal to `name` without regard to case, by the rule above; nullopt when
// none is. The folder is read through a descriptor of its own.
std::optional<std::string> EntryIgnoringCase(int folder, std::string_view name);

// True when the host path exists as typed (links followed): then every
// folder on the way exists as typed too, and no element needs matching.
bool ExistsAsTyped(const std::string& hostPath);

// True when the host path exists, as typed or with its letter case matched.
bool ExistsIgnoringCase(const std::string& hostPath);

// The host path with its folder in the letter case it has on disk, for
// showing to other programs; unchanged when the folder exists as it is or
// matches nothing. Rows come folder by folder, so the last folder is
// remembered and each costs one look.
std::string AsOnDisk(std::string hostPath);

}  // namespace platform::posix
