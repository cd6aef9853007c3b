// Small fixtures the file-information tests share.
#pragma once

#ifndef _WIN32
#include <sys/xattr.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fileinfo_test {

// What a 1024-character text buffer holds when the platform wrote nothing.
inline const std::string kBlankBuffer(1024, ' ');

// A file as the LZ compressor writes it: its header, with the character
// that the name's final "_" stands for, and some payload.
inline void WriteLzFile(const std::filesystem::path& path, char stored) {
    std::string bytes = "SZDD\x88\xF0\x27\x33";
    bytes += 'A';
    bytes += stored;
    bytes += std::string("\x05\x00\x00\x00", 4);  // original length, little-endian
    bytes += "\xFFhello";
    std::ofstream(path, std::ios::binary) << bytes;
}

// Last access and last write, in seconds and nanoseconds since 1970 (UTC).
void SetTimes(const std::filesystem::path& path, std::int64_t accessSeconds, std::int64_t writeSeconds,
              long nanoseconds);

#ifndef _WIN32
inline bool KeepsUserAttributes(const std::filesystem::path& path) {
    if (setxattr(path.c_str(), "user.tarnwick-probe", "1", 1, 0) != 0) return false;
    removexattr(path.c_str(), "user.tarnwick-probe");
    return true;
}
#endif

}  // namespace fileinfo_test
