// POSIX backend: opening files, the handle information record, file times
// and short names.
#include "platform/posix/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/HostPaths.h"
#include "platform/posix/Attributes.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/LongPath.h"
#include "platform/posix/MountFactsTable.h"
#include "platform/posix/Volumes.h"
#include "platform/runtime/DateValue.h"

namespace platform::posix {

namespace {

constexpr api::DWORD kErrorFileNotFound = 2;
constexpr api::DWORD kErrorPathNotFound = 3;
constexpr api::DWORD kErrorTooManyOpenFiles = 4;
constexpr api::DWORD kErrorAccessDenied = 5;
constexpr api::DWORD kErrorGenFailure = 31;
constexpr api::DWORD kErrorInvalidParameter = 87;
constexpr api::DWORD kErrorFilenameTooLong = 206;

constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;
constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::uint64_t kTicksPerDay = 86400ULL * kTicksPerSecond;
constexpr std::int64_t kFileTimeDayOf1899_12_30 = 109205;  // days from 1601-01-01

api::DWORD WindowsError(int error) {
    switch (error) {
        case ENOENT: return kErrorFileNotFound;
        case ENOTDIR: return kErrorPathNotFound;
        case EACCES:
        case EPERM: return kErrorAccessDenied;
        case EMFILE:
        case ENFILE: return kErrorTooManyOpenFiles;
        case ENAMETOOLONG: return kErrorFilenameTooLong;
        default: return kErrorGenFailure;
    }
}

api::FILETIME Split(std::uint64_t ticks) {
    return {static_cast<api::DWORD>(ticks & 0xFFFFFFFFu), static_cast<api::DWORD>(ticks >> 32)};
}

std::uint64_t Join(const api::FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

// A birth time of exactly 0 is what some file systems report for "not recorded".
bool HasBirthTime(const struct statx& info) {
    return (info.stx_mask & STATX_BTIME) != 0 && (info.stx_btime.tv_sec != 0 || info.stx_btime.tv_nsec != 0);
}

api::FILETIME CreationTime(const struct statx& info) {
    if (HasBirthTime(info))
        return FileTimeFromUnix(info.stx_btime.tv_sec, info.stx_btime.tv_nsec);
    const auto& earlier = (info.stx_mtime.tv_sec < info.stx_ctime.tv_sec ||
                           (info.stx_mtime.tv_sec == info.stx_ctime.tv_sec &&
                            info.stx_mtime.tv_nsec <= info.stx_ctime.tv_nsec))
                              ? info.stx_mtime
                              : info.stx_ctime;
    return FileTimeFromUnix(earlier.tv_sec, earlier.tv_nsec);
}

namespace {

bool IsHandle(api::HANDLE handle) { return handle > 0 && handle <= INT_MAX; }

// What the statx of an open or a handle query asks: the facts of the
// handle record and the mount, for the table of the volumes' facts.
constexpr unsigned kOpenFacts = STATX_BASIC_STATS | STATX_BTIME | STATX_MNT_ID_UNIQUE;

// A descriptor that reaches the name without opening what it names; links
// followed, and the letter case matched when the name is missing as typed.
int OpenHostPathOnly(const std::string& host) {
    constexpr int kFlags = O_PATH | O_CLOEXEC;
    int fd = OpenLong(host, kFlags);
    if (fd < 0)
        if (const auto matched = CaseMatchedAfter(host, errno)) fd = OpenLong(*matched, kFlags);
    return fd;
}

// Standard input may have been closed, and 0 is no valid handle.
int AboveZero(int fd) {
    if (fd != 0) return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 1);
    close(fd);
    return moved;
}

// Closes fd keeping errno, and gives -1.
int Abandon(int fd) {
    const int saved = errno;
    close(fd);
    errno = saved;
    return -1;
}

// The facts OpenFile took of the handle it gave last on this thread answer
// that handle's first query: whoever opens to ask at once (GetFileInfo)
// asks at the moment of the open. Later queries ask again.
struct OpenedFacts {
    int fd = -1;
    struct statx facts {};
};
thread_local OpenedFacts lastOpened;

void KeepOpenedFacts(int fd, const struct statx& facts) { lastOpened = {fd, facts}; }

bool TakeOpenedFacts(int fd, struct statx& facts) {
    if (lastOpened.fd != fd) return false;
    facts = lastOpened.facts;
    lastOpened.fd = -1;
    return true;
}

void ForgetOpenedFacts(int fd) {
    if (lastOpened.fd == fd) lastOpened.fd = -1;
}

}  // namespace

int OpenPathOnly(std::string_view name, api::DWORD& error, struct statx& facts) {
    facts = {};
    const auto host = ToHostPath(name);
    if (!host) {
        error = kErrorPathNotFound;
        return -1;
    }
    int fd = AboveZero(OpenHostPathOnly(*host));
    if (fd >= 0 && statx(fd, "", AT_EMPTY_PATH, kOpenFacts, &facts) != 0) fd = Abandon(fd);
    if (fd < 0) error = WindowsError(errno);
    return fd;
}

// Devices, sockets and FIFOs are never opened: opening a device can act on
// it (a terminal allocated, a serial line reset, a watchdog armed). They
// keep the path-only descriptor, from which reading fails. A regular file
// or folder is reopened through the descriptor, so it is the very file
// that was checked; non-blocking, so that a file under a mandatory lock
// cannot hang the caller.
int OpenForReading(std::string_view name, api::DWORD& error) {
    struct statx facts {};
    const int pathFd = OpenPathOnly(name, error, facts);
    if (pathFd < 0 || !(S_ISREG(facts.stx_mode) || S_ISDIR(facts.stx_mode))) return pathFd;
    constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const int fd = AboveZero(open(("/proc/self/fd/" + std::to_string(pathFd)).c_str(), kFlags));
    Abandon(pathFd);
    if (fd < 0) error = WindowsError(errno);
    return fd;
}

api::FILETIME FileTimeFromUnix(std::int64_t seconds, std::uint32_t nanoseconds) {
    if (seconds < -kSecondsFrom1601To1970) return {0, 0};
    const auto since1601 = static_cast<std::uint64_t>(seconds + kSecondsFrom1601To1970);
    constexpr std::uint64_t kLastSecond = static_cast<std::uint64_t>(INT64_MAX) / kTicksPerSecond;
    if (since1601 >= kLastSecond) return Split(static_cast<std::uint64_t>(INT64_MAX));
    return Split(since1601 * kTicksPerSecond + nanoseconds / 100);
}

}  // namespace platform::posix

namespace api {

HFILE OpenFile(const char* lpFileName, OFSTRUCT* lpReOpenBuff, std::uint32_t uStyle) {
    if (lpReOpenBuff == nullptr) return HFILE_ERROR;
    lpReOpenBuff->cBytes = 136;  // the system's own record, without our two tail bytes
    if (lpFileName == nullptr || uStyle != OF_READ) {
        lpReOpenBuff->nErrCode = static_cast<WORD>(platform::posix::kErrorInvalidParameter);
        return HFILE_ERROR;
    }
    // The full name, cut to the field, whether the file opens or not.
    const std::string full = platform::FullPathText(lpFileName);
    const std::size_t kept = std::min(full.size(), sizeof lpReOpenBuff->szPathName - 1);
    std::memcpy(lpReOpenBuff->szPathName, full.data(), kept);
    lpReOpenBuff->szPathName[kept] = '\0';
    DWORD error = 0;
    struct statx reached {};
    const int fd = platform::posix::OpenPathOnly(lpFileName, error, reached);
    if (fd < 0) {
        lpReOpenBuff->nErrCode = static_cast<WORD>(error);
        return HFILE_ERROR;
    }
    const auto mount = platform::posix::MountFactsTable::Shared().Of(fd, reached);
    const bool fixed = !platform::posix::OnRemoteShare(lpFileName) && mount && mount->driveType == DRIVE_FIXED;
    lpReOpenBuff->fFixedDisk = fixed ? 1 : 0;
    lpReOpenBuff->nErrCode = 0;
    platform::posix::KeepOpenedFacts(fd, reached);
    return fd;
}

BOOL CloseHandle(HANDLE hObject) {
    if (!platform::posix::IsHandle(hObject)) return FALSE;
    platform::posix::ForgetOpenedFacts(static_cast<int>(hObject));
    return close(static_cast<int>(hObject)) == 0 ? TRUE : FALSE;
}

BOOL GetFileInformationByHandle(HANDLE hFile, BY_HANDLE_FILE_INFORMATION* lpFileInformation) {
    if (lpFileInformation == nullptr || !platform::posix::IsHandle(hFile)) return FALSE;
    const int fd = static_cast<int>(hFile);
    struct statx info {};
    if (!platform::posix::TakeOpenedFacts(fd, info) &&
        statx(fd, "", AT_EMPTY_PATH, platform::posix::kOpenFacts, &info) != 0)
        return FALSE;
    const auto mount = platform::posix::MountFactsTable::Shared().Of(fd, info);
    if (!mount) return FALSE;
    BY_HANDLE_FILE_INFORMATION& out = *lpFileInformation;
    // What the mode alone says: the hidden and system bits would cost a
    // name and an extended-attribute read per call, and no caller reads them.
    out.dwFileAttributes = platform::posix::ModeAttributes(info.stx_mode);
    out.ftCreationTime = platform::posix::CreationTime(info);
    out.ftLastAccessTime = platform::posix::FileTimeFromUnix(info.stx_atime.tv_sec, info.stx_atime.tv_nsec);
    out.ftLastWriteTime = platform::posix::FileTimeFromUnix(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
    out.dwVolumeSerialNumber = mount->serial;
    out.nFileSizeHigh = static_cast<DWORD>(info.stx_size >> 32);
    out.nFileSizeLow = static_cast<DWORD>(info.stx_size & 0xFFFFFFFFu);
    out.nNumberOfLinks = info.stx_nlink;
    out.nFileIndexHigh = static_cast<DWORD>(info.stx_ino >> 32);
    out.nFileIndexLow = static_cast<DWORD>(info.stx_ino & 0xFFFFFFFFu);
    return TRUE;
}

namespace {

// The elements of a path text, split at each of `separators`, by position.
std::vector<std::string_view> Elements(std::string_view text, const char* separators) {
    std::vector<std::string_view> out;
    for (std::size_t from = 0;;) {
        const std::size_t end = std::min(text.find_first_of(separators, from), text.size());
        out.push_back(text.substr(from, end - from));
        if (end == text.size()) return out;
        from = end + 1;
    }
}

// The given Windows text with the elements whose case the lookup changed
// (typed host path to held one) as the file system holds them. The host
// path ends in the same elements as the text (the root alone is mapped),
// so they are paired from the end.
std::string InCaseHeld(std::string_view given, std::string_view typed, std::string_view held) {
    const auto names = Elements(given, "\\/");
    const auto typedNames = Elements(typed, "/");
    const auto heldNames = Elements(held, "/");
    if (typedNames.size() != heldNames.size()) return std::string(given);
    std::string out(given);
    for (std::size_t i = 1; i <= std::min(names.size(), typedNames.size()); ++i) {
        const std::string_view name = names[names.size() - i];
        const std::string_view was = typedNames[typedNames.size() - i], now = heldNames[heldNames.size() - i];
        if (was == now) continue;
        if (platform::ToSystemName(was) != name) break;
        // From the end: what was replaced lies after every element still to come.
        out.replace(static_cast<std::size_t>(name.data() - given.data()), name.size(), platform::ToSystemName(now));
    }
    return out;
}

}  // namespace

BOOL FileTimeToSystemTime(const FILETIME* lpFileTime, SYSTEMTIME* lpSystemTime) {
    if (lpFileTime == nullptr || lpSystemTime == nullptr) return FALSE;
    const std::uint64_t ticks = platform::posix::Join(*lpFileTime);
    if (ticks >> 63) return FALSE;
    const auto day = static_cast<std::int64_t>(ticks / platform::posix::kTicksPerDay);
    const std::uint64_t inDay = ticks % platform::posix::kTicksPerDay;
    const rt::DateParts date = rt::SplitDay(day - platform::posix::kFileTimeDayOf1899_12_30);
    SYSTEMTIME& out = *lpSystemTime;
    out.wYear = static_cast<WORD>(date.year);
    out.wMonth = static_cast<WORD>(date.month);
    out.wDayOfWeek = static_cast<WORD>((day + 1) % 7);  // 1601-01-01 was a Monday
    out.wDay = static_cast<WORD>(date.day);
    const std::uint64_t seconds = inDay / platform::posix::kTicksPerSecond;
    out.wHour = static_cast<WORD>(seconds / 3600);
    out.wMinute = static_cast<WORD>(seconds / 60 % 60);
    out.wSecond = static_cast<WORD>(seconds % 60);
    out.wMilliseconds = static_cast<WORD>(inDay / 10000 % 1000);
    return TRUE;
}

// There are no 8.3 names here: an existing name is its own short form,
// each element written as the file system holds it, as Windows writes it.
DWORD GetShortPathNameA(const char* lpszLongPath, char* lpszShortPath, DWORD cchBuffer) {
    if (lpszLongPath == nullptr) return 0;
    const auto host = platform::ToHostPath(lpszLongPath);
    if (!host) return 0;
    // A name that exists as typed is held so, element by element: only one
    // that does not is matched, folder by folder.
    std::optional<std::string> held;
    if (!platform::posix::ExistsAsTyped(*host)) {
        held = platform::posix::CaseMatchedAfter(*host, errno);
        if (!held) return 0;
    }
    const std::string text = held ? InCaseHeld(lpszLongPath, *host, *held) : std::string(lpszLongPath);
    if (lpszShortPath == nullptr || text.size() >= cchBuffer) return static_cast<DWORD>(text.size() + 1);
    std::memcpy(lpszShortPath, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

}  // namespace api
