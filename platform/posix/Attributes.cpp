// POSIX backend: GetFileAttributesA and SetFileAttributesA.
#include "platform/posix/Attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/FolderListing.h"
#include "platform/HostPaths.h"
#include "platform/ReparseTag.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/LongPath.h"

namespace platform::posix {

namespace {

constexpr const char* kDosAttrib = "user.DOSATTRIB";
constexpr api::DWORD kStoredBits = api::FILE_ATTRIBUTE_HIDDEN | api::FILE_ATTRIBUTE_SYSTEM;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kReadBits = S_IRUSR | S_IRGRP | S_IROTH;

std::string_view LastElement(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A name the extended-attribute calls take, whatever the path's length:
// beyond PATH_MAX, through the descriptor of the folder it was reached by.
std::string XattrName(const AtPath& at) {
    if (at.dir() == AT_FDCWD) return at.rest();
    return "/proc/self/fd/" + std::to_string(at.dir()) + "/" + at.rest();
}

api::DWORD StoredAttributes(const std::string& hostPath) {
    std::string value(256, '\0');
    ssize_t size = getxattr(hostPath.c_str(), kDosAttrib, value.data(), value.size());
    if (size < 0 && errno == ERANGE) {  // a file server's long binary record
        size = getxattr(hostPath.c_str(), kDosAttrib, nullptr, 0);
        if (size <= 0) return 0;
        value.resize(static_cast<std::size_t>(size));
        size = getxattr(hostPath.c_str(), kDosAttrib, value.data(), value.size());
    }
    if (size <= 0) return 0;
    value.resize(static_cast<std::size_t>(size));
    return ParseDosAttrib(value);
}

void StoreAttributes(const std::string& hostPath, api::DWORD bits) {
    if (bits == StoredAttributes(hostPath)) return;
    if (bits == 0) {
        removexattr(hostPath.c_str(), kDosAttrib);
        return;
    }
    char text[16];
    const int length = std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(bits));
    // Where the file system keeps no such attributes, hidden and system are lost.
    setxattr(hostPath.c_str(), kDosAttrib, text, static_cast<std::size_t>(length), 0);
}

// The process's file-creation mask, read without changing it.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    return 022;
}

// Read-only clears every write bit; clearing it gives a write bit back
// wherever a read bit is set, less the umask.
mode_t ModeFor(mode_t mode, bool readOnly) {
    if (readOnly) return mode & ~kWriteBits;
    if (mode & kWriteBits) return mode;
    return mode | (((mode & kReadBits) >> 1) & ~CurrentUmask());
}

}  // namespace

api::DWORD ReparseTag(api::DWORD attributes) {
    return (attributes & api::FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? kReparseTagSymlink : 0;
}

api::DWORD ModeAttributes(mode_t mode) { return Attributes({}, EntryFacts{S_ISDIR(mode), false, mode}); }

EntryFacts FactsFromStat(const struct stat& target, bool isLink) {
    EntryFacts facts;
    facts.folder = S_ISDIR(target.st_mode);
    facts.reparsePoint = isLink && facts.folder;
    facts.mode = target.st_mode;
    return facts;
}

api::DWORD Attributes(std::string_view name, const EntryFacts& facts) {
    api::DWORD attributes = facts.folder ? api::FILE_ATTRIBUTE_DIRECTORY : api::FILE_ATTRIBUTE_ARCHIVE;
    if (facts.reparsePoint) attributes |= api::FILE_ATTRIBUTE_REPARSE_POINT;
    if (facts.mode && (*facts.mode & kWriteBits) == 0) attributes |= api::FILE_ATTRIBUTE_READONLY;
    if (IsHiddenName(name)) attributes |= api::FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

api::DWORD AttributesOf(mode_t targetMode, bool isLink, std::string_view nameElement, api::DWORD stored) {
    const bool folder = S_ISDIR(targetMode);
    return Attributes(nameElement, EntryFacts{folder, isLink && folder, targetMode}) | (stored & kStoredBits);
}

bool IsHiddenName(std::string_view nameElement) {
    return !nameElement.empty() && nameElement.front() == '.' && !IsDotEntry(nameElement);
}

api::DWORD ParseDosAttrib(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    if (value.size() < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X')) return 0;
    api::DWORD bits = 0;
    for (char c : value.substr(2)) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0 || bits > 0x0FFFFFFF) return 0;
        bits = bits * 16 + static_cast<api::DWORD>(digit);
    }
    return bits & kStoredBits;
}

api::DWORD HostAttributes(const std::string& hostPath) {
    const AtPath at(hostPath);
    struct statx entry {};
    if (!at.ok() || statx(at.dir(), at.rest(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MODE, &entry) != 0)
        return api::INVALID_FILE_ATTRIBUTES;
    const bool isLink = S_ISLNK(entry.stx_mode);
    if (isLink && statx(at.dir(), at.rest(), 0, STATX_TYPE | STATX_MODE, &entry) != 0)
        return api::INVALID_FILE_ATTRIBUTES;  // a dangling link
    return AttributesOf(entry.stx_mode, isLink, LastElement(hostPath), StoredAttributes(XattrName(at)));
}

bool SetHostAttributes(const std::string& hostPath, api::DWORD attributes) {
    const AtPath at(hostPath);
    struct stat info {};
    if (!at.ok() || fstatat(at.dir(), at.rest(), &info, 0) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        const mode_t mode = ModeFor(info.st_mode, (attributes & api::FILE_ATTRIBUTE_READONLY) != 0);
        if (mode != info.st_mode && fchmodat(at.dir(), at.rest(), mode & 07777, 0) != 0) return false;
    }
    StoreAttributes(XattrName(at), attributes & kStoredBits);
    return true;
}

}  // namespace platform::posix

namespace api {

DWORD GetFileAttributesA(const char* lpFileName) {
    if (lpFileName == nullptr) return INVALID_FILE_ATTRIBUTES;
    const auto host = platform::ToHostPath(lpFileName);
    if (!host) return INVALID_FILE_ATTRIBUTES;
    const DWORD attributes = platform::posix::HostAttributes(*host);
    if (attributes != INVALID_FILE_ATTRIBUTES) return attributes;
    const auto matched = platform::posix::CaseMatchedAfter(*host, errno);
    return matched ? platform::posix::HostAttributes(*matched) : INVALID_FILE_ATTRIBUTES;
}

BOOL SetFileAttributesA(const char* lpFileName, DWORD dwFileAttributes) {
    if (lpFileName == nullptr) return FALSE;
    const auto host = platform::ToHostPath(lpFileName);
    if (!host) return FALSE;
    if (platform::posix::SetHostAttributes(*host, dwFileAttributes)) return TRUE;
    const auto matched = platform::posix::CaseMatchedAfter(*host, errno);
    return (matched && platform::posix::SetHostAttributes(*matched, dwFileAttributes)) ? TRUE : FALSE;
}

}  // namespace api
