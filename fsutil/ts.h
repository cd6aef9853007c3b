// Module ts: the small procedures that the file classes, the search window
// and the frame control share. Path text helpers never touch the file
// system; the file-system queries wrap one platform request each and turn
// failures into fixed neutral values instead of errors.
#pragma once

#include <cstdint>
#include <string>

#include "platform/mAPIConstants.h"
#include "platform/runtime/DateValue.h"

namespace ts {

// ---- Path text helpers ---------------------------------------------------------

// Path-part flags, summed to select what GetPathPart puts together.
enum PathPart : std::int32_t { fpName = 1, fpExtension = 2, fpPath = 4 };

// The text up to its first NUL; the whole text when it holds none.
std::string TrimNull(const std::string& text);
// Directory part, base name and extension of a name, put together as the
// flags select. Only "\" separates; only the last "." after it counts.
std::string GetPathPart(const std::string& text, std::int32_t flags);
// "C:\" for a drive path, "\\server\share" for a UNC path, else empty.
std::string GetPathRoot(const std::string& text);
// The text with the suffix appended unless it already ends with it.
std::string EnsureEndsWith(const std::string& text, const std::string& suffix);

// ---- Directory enumeration -----------------------------------------------------

// Number of entries (folders, "." and ".." included) that a folder path
// followed by a pattern matches; 0 when the search fails.
std::int32_t CountMatches(const std::string& spec);

// ---- File-system queries and date conversion -----------------------------------

struct VolumeInfo {
    std::string sRootPathName;
    std::string sVolumeLabel;
    std::int32_t lSerialNumber = 0;
    std::int32_t lMaxComponentLength = 0;
    std::int32_t lFileSystemFlags = 0;
    std::string sFileSystemName;
};

api::OFSTRUCT GetOpenFileInfo(const std::string& name);
api::BY_HANDLE_FILE_INFORMATION GetFileInfo(const std::string& name);
rt::Date FileTimeToDate(const api::FILETIME& fileTime);
rt::Date SystemTimeToDate(const api::SYSTEMTIME& systemTime);
std::string ExpandedFileName(const std::string& name);
std::string ShortFileName(const std::string& name);
std::int32_t GetAttributes(const std::string& name);
// 64-bit: files of 2 GiB and more keep their true length.
std::int64_t FileLengthByOpen(const std::string& name);
VolumeInfo GetVolumeInfo(const std::string& rootPath);

// ---- Drawing -------------------------------------------------------------------

api::RECT MakeRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

}  // namespace ts
