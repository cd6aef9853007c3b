// When a listing by the system's find functions is over. The functions
// answer "no entry" both at the end of a folder and on a failure (a share
// that went away, a name the record cannot hold): only the end codes below
// end a listing; any other answer is the folder's problem, never a quiet end
// that drops the rest of the folder.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint32_t kErrorFileNotFound = 2;
inline constexpr std::uint32_t kErrorNoMoreFiles = 18;

// Whether `error`, the last error after the first call found nothing, means
// the folder holds no match (rather than that it could not be read).
inline bool NothingMatched(std::uint32_t error) { return error == kErrorFileNotFound || error == kErrorNoMoreFiles; }

// Reads a listing through `find`, which has Record, First(record),
// Next(record), LastError() and Close() in the manner of FindFirstFile,
// FindNextFile, GetLastError and FindClose. Calls take(record) for each
// entry; true when the listing was read to its end.
template <typename Find, typename Take>
bool ReadListing(Find& find, Take take) {
    typename Find::Record record{};
    if (!find.First(record)) return NothingMatched(find.LastError());
    do take(record);
    while (find.Next(record));
    const bool ended = find.LastError() == kErrorNoMoreFiles;
    find.Close();
    return ended;
}

}  // namespace platform
