// The run time's file services on a POSIX host. Single-threaded, like
// every caller of the run time.
#include "platform/runtime/FileNumbers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/HostPaths.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/LongPath.h"

namespace rt {

namespace {

constexpr std::int32_t kFirstNumber = 1;
constexpr std::int32_t kLastNumber = 255;

// The descriptor open under each number; -1 where none is.
std::array<int, kLastNumber + 1>& Descriptors() {
    static std::array<int, kLastNumber + 1> descriptors = [] {
        std::array<int, kLastNumber + 1> all{};
        all.fill(-1);
        return all;
    }();
    return descriptors;
}

bool IsValidNumber(std::int32_t number) { return number >= kFirstNumber && number <= kLastNumber; }

std::string HostOrThrow(const std::string& name) {
    auto host = platform::ToHostPath(name);
    if (!host) throw FileError("path not found: " + name);
    return std::move(*host);
}

bool StatOnce(const std::string& host, struct statx& info) {
    const platform::posix::AtPath at(host);
    return at.ok() && statx(at.dir(), at.rest(), 0, STATX_TYPE | STATX_SIZE, &info) == 0;
}

// The facts of a name, its letter case matched when it is missing as typed.
bool StatAnyCase(const std::string& host, struct statx& info) {
    if (StatOnce(host, info)) return true;
    const auto matched = platform::posix::CaseMatchedAfter(host, errno);
    return matched && StatOnce(*matched, info);
}

[[noreturn]] void ThrowSystemError(const std::string& what, const std::string& name, int error) {
    throw FileError(what + ": " + name + ": " + std::strerror(error));
}

}  // namespace

std::int64_t FileLength(const std::string& name) {
    struct statx info {};
    if (!StatAnyCase(HostOrThrow(name), info)) ThrowSystemError("cannot measure", name, errno);
    if (S_ISDIR(info.stx_mode)) throw FileError("a folder has no length: " + name);
    return static_cast<std::int64_t>(info.stx_size);
}

std::int32_t NextFreeFileNumber() {
    for (std::int32_t number = kFirstNumber; number <= kLastNumber; ++number)
        if (Descriptors()[static_cast<std::size_t>(number)] < 0) return number;
    throw FileError("too many files open");
}

void OpenForInput(std::int32_t number, const std::string& name) {
    if (!IsValidNumber(number)) throw FileError("bad file number");
    int& slot = Descriptors()[static_cast<std::size_t>(number)];
    if (slot >= 0) throw FileError("file number already open");
    const std::string host = HostOrThrow(name);
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    platform::posix::UniqueFd fd(platform::posix::OpenLong(host, kFlags));
    if (!fd.valid())
        if (const auto matched = platform::posix::CaseMatchedAfter(host, errno))
            fd = platform::posix::UniqueFd(platform::posix::OpenLong(*matched, kFlags));
    if (!fd.valid()) ThrowSystemError("cannot open", name, errno);
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) throw FileError("not a file: " + name);
    slot = fd.release();
}

std::int64_t OpenFileLength(std::int32_t number) {
    if (!IsValidNumber(number) || Descriptors()[static_cast<std::size_t>(number)] < 0)
        throw FileError("bad file number");
    struct stat info {};
    if (fstat(Descriptors()[static_cast<std::size_t>(number)], &info) != 0) throw FileError("cannot measure");
    return static_cast<std::int64_t>(info.st_size);
}

void CloseFileNumber(std::int32_t number) {
    if (!IsValidNumber(number)) return;
    int& slot = Descriptors()[static_cast<std::size_t>(number)];
    if (slot < 0) return;
    close(slot);
    slot = -1;
}

}  // namespace rt
