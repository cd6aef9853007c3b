// POSIX backend: pieces that the file functions of the layer share.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string_view>

#include "fsutil/mAPIConstants.h"

namespace platform::posix {

// Opens a Windows name for reading: any name the host can open, with no
// limit of its own on the length. The descriptor (never 0, so that it reads
// as a valid handle), or -1 with the system's error code in `error`.
int OpenForReading(std::string_view name, api::DWORD& error);
// The same, and what the opening learnt of the file on the way: its type,
// device and mount id (statx with STATX_TYPE and the mount id).
int OpenForReading(std::string_view name, api::DWORD& error, struct statx& reached);

// A host time as a FILETIME. Times before 1601 give 0; times too late for
// 63 bits give the largest value that still converts.
api::FILETIME FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds);

// The creation time of a file: its birth time where the file system keeps
// one, else the earlier of the last write and the last status change.
api::FILETIME CreationTime(const struct statx& info);

}  // namespace platform::posix
