#include "platform/posix/DirectoryReader.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace platform::posix {

namespace {

// The kernel's record; its name runs to a NUL inside d_reclen bytes.
struct LinuxDirent64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

}  // namespace

bool DirectoryReader::Next(DirectoryEntry& entry) {
    if (pos_ >= filled_) {
        if (ended_ || failed_) return false;
        const long read = syscall(SYS_getdents64, fd_, buffer_, size_);
        if (read <= 0) {
            failed_ = read < 0;
            ended_ = true;
            return false;
        }
        filled_ = static_cast<std::size_t>(read);
        pos_ = 0;
    }
    // Fields are copied out rather than read through a cast of the buffer.
    const char* record = buffer_ + pos_;
    unsigned short length = 0;
    std::memcpy(&length, record + offsetof(LinuxDirent64, d_reclen), sizeof length);
    entry.type = static_cast<unsigned char>(record[offsetof(LinuxDirent64, d_type)]);
    entry.name = std::string_view(record + offsetof(LinuxDirent64, d_name));
    pos_ += length;
    return true;
}

}  // namespace platform::posix
