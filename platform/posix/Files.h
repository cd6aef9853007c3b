// POSIX backend: pieces that the file functions of the layer share.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string_view>

#include "platform/mAPIConstants.h"

namespace platform::posix {

// Reaches a Windows name by path alone (O_PATH): whatever the host can
// reach, read permission or not, devices included, none of them opened;
// no limit of its own on the length. `facts` gets its statx (the basic
// facts, the birth time and the mount id). The descriptor (never 0, so
// that it reads as a valid handle), or -1 with the system's error code in
// `error`. Reading from it fails: readers use OpenForReading.
int OpenPathOnly(std::string_view name, api::DWORD& error, struct statx& facts);
// Opens a Windows name for reading: a regular file or folder is opened
// (the one OpenPathOnly reached), anything else stays path-only.
int OpenForReading(std::string_view name, api::DWORD& error);

// A host time as a FILETIME. Times before 1601 give 0; times too late for
// 63 bits give the largest value that still converts.
api::FILETIME FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds);

// Whether the file system gave a birth time: asked and kept (stx_mask), and
// not 0, which file systems that keep none (as many do) report.
bool HasBirthTime(const struct statx& info);

// The creation time of a file: its birth time where the file system keeps
// one, else the earlier of the last write and the last status change.
api::FILETIME CreationTime(const struct statx& info);

}  // namespace platform::posix
