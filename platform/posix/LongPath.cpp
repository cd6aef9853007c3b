#include "platform/posix/LongPath.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

namespace platform::posix {

namespace {

// Room for a chunk and its NUL, well inside PATH_MAX.
constexpr std::size_t kChunk = PATH_MAX / 2;

// Where the next chunk of path (starting at from) ends: at a "/" that leaves
// the chunk under kChunk bytes. Chunks never end inside a name element, and
// the last element always stays in the rest.
std::size_t ChunkEnd(std::string_view path, std::size_t from) {
    const std::size_t limit = from + kChunk;
    const std::size_t cut = path.rfind('/', limit);
    return (cut == std::string_view::npos || cut <= from) ? std::string_view::npos : cut;
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) close(fd_);
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

AtPath::AtPath(std::string_view path) {
    std::size_t from = 0;
    while (path.size() - from >= kChunk) {
        std::size_t end = ChunkEnd(path, from);
        if (end == std::string_view::npos) {
            errno = ENAMETOOLONG;  // no "/" in reach: a name element too long for any system
            ok_ = false;
            return;
        }
        const std::string chunk(path.substr(from, end - from));
        UniqueFd next(openat(dir(), chunk.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!next.valid()) {
            ok_ = false;
            return;
        }
        base_ = std::move(next);
        // The rest must stay relative to the new base, so no "/" may lead it.
        from = path.find_first_not_of('/', end);
        if (from == std::string_view::npos) from = path.size();
    }
    rest_ = path.substr(from);
    if (rest_.empty() && from > 0) rest_.assign(1, '.');  // the path ended in "/" right after a chunk
}

int OpenLong(std::string_view path, int flags, mode_t mode) {
    if (path.size() < PATH_MAX) return open(std::string(path).c_str(), flags, mode);
    const AtPath at(path);
    return at.ok() ? openat(at.dir(), at.rest(), flags, mode) : -1;
}

int StatLong(std::string_view path, struct stat& info, int atFlags) {
    if (path.size() < PATH_MAX) return fstatat(AT_FDCWD, std::string(path).c_str(), &info, atFlags);
    const AtPath at(path);
    return at.ok() ? fstatat(at.dir(), at.rest(), &info, atFlags) : -1;
}

}  // namespace platform::posix
