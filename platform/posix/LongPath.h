// Reaching host paths of any length. The kernel refuses a path of PATH_MAX
// bytes or more, yet trees can be deeper than that; such a path is resolved
// in chunks with openat into a descriptor of a folder on the way plus a short
// rest, which the *at calls (openat, fstatat, ...) then take. Shorter paths
// cost nothing extra: they stay relative to the current directory.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <string_view>

namespace platform::posix {

// A descriptor that closes itself.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();

private:
    int fd_ = -1;
};

// A path as a folder descriptor (AT_FDCWD for short paths) and a rest short
// enough for one system call. Links on the way are followed as in a plain
// path lookup.
class AtPath {
public:
    explicit AtPath(std::string_view path);

    // False when a folder on the way could not be opened; errno tells why.
    bool ok() const { return ok_; }
    int dir() const { return base_.valid() ? base_.get() : AT_FDCWD; }
    const char* rest() const { return rest_.c_str(); }

private:
    UniqueFd base_;
    std::string rest_;
    bool ok_ = true;
};

// open(2) and fstatat(2) for paths of any length; -1 and errno on failure.
int OpenLong(std::string_view path, int flags, mode_t mode = 0);
int StatLong(std::string_view path, struct stat& info, int atFlags = 0);

}  // namespace platform::posix
