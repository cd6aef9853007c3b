// Reads the entries of an open folder straight from the kernel in large
// batches (getdents64), with the entry type the folder itself records, so a
// listing costs a couple of system calls and no stat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::posix {

struct DirectoryEntry {
    std::string_view name;  // valid until the next call of Next
    unsigned char type;     // DT_DIR, DT_REG, DT_LNK, ... or DT_UNKNOWN
};

class DirectoryReader {
public:
    // Reads from fd (opened with O_DIRECTORY) into buffer, which must be a
    // few kilobytes at least; the reader neither owns nor closes either.
    DirectoryReader(int fd, char* buffer, std::size_t size) : fd_(fd), buffer_(buffer), size_(size) {}

    // The next entry, "." and ".." included; false at the end or when the
    // kernel refused to read (failed() then tells).
    bool Next(DirectoryEntry& entry);
    bool failed() const { return failed_; }

private:
    int fd_;
    char* buffer_;
    std::size_t size_;
    std::size_t filled_ = 0;
    std::size_t pos_ = 0;
    bool failed_ = false;
    bool ended_ = false;
};

}  // namespace platform::posix
