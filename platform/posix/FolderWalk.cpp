// POSIX backend: the one-pass walk. A folder is a descriptor opened with
// openat relative to its parent's, read with getdents64; a file's facts are
// one statx relative to its folder.
#include "platform/FolderWalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/HostPaths.h"
#include "platform/posix/Files.h"
#include "platform/posix/ListFolder.h"
#include "platform/posix/LongPath.h"
#include "platform/posix/Wildcard.h"

namespace platform {

namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

// The host form of a listed name, NUL-terminated; null, with errno set, for
// a text no host name is shown with. Only a name holding a stand-in differs,
// so the others cost a copy into a reused buffer.
const char* HostElement(std::string_view name) {
    thread_local std::string buffer;
    if (name.find('\xEF') == std::string_view::npos) {
        buffer.assign(name);
    } else if (auto host = ToHostName(name)) {
        buffer = std::move(*host);
    } else {
        errno = ENOENT;
        return nullptr;
    }
    return buffer.c_str();
}

}  // namespace

struct WalkFolder::Pattern::Prepared {
    std::vector<posix::WildcardPattern> names;
    std::vector<posix::WildcardPattern> skipFolders;
};

WalkFolder::Pattern::Pattern(std::string_view text) : prepared_(std::make_unique<Prepared>()) {
    prepared_->names.emplace_back(text);
}

WalkFolder::Pattern::Pattern(const std::vector<std::string>& names, const std::vector<std::string>& skipFolders)
    : prepared_(std::make_unique<Prepared>()) {
    for (const auto& text : names) prepared_->names.emplace_back(text);
    for (const auto& text : skipFolders) prepared_->skipFolders.emplace_back(text);
}

WalkFolder::Pattern::~Pattern() = default;

void WalkFolder::Close() {
    if (handle_ >= 0) close(Fd(handle_));
    handle_ = -1;
}

WalkFolder WalkFolder::Failed() {
    WalkFolder folder;
    folder.error_ = std::error_code(errno, std::generic_category());
    folder.problem_ = std::strerror(errno);
    return folder;
}

WalkFolder WalkFolder::Open(std::string_view folderText) {
    // As the directory enumeration opens it.
    const int fd = posix::OpenFolder(folderText);
    return fd >= 0 ? WalkFolder(fd) : Failed();
}

WalkFolder WalkFolder::OpenChild(std::string_view name, bool viaLink) const {
    const char* host = HostElement(name);
    const int fd = host == nullptr ? -1 : openat(Fd(handle_), host, kOpenFolder | (viaLink ? 0 : O_NOFOLLOW));
    return fd >= 0 ? WalkFolder(fd) : Failed();
}

WalkFolder WalkFolder::Reopen(const WalkFolder& child, std::string_view folderText, const FolderIdentity& identity) {
    WalkFolder parent(openat(Fd(child.handle_), "..", kOpenFolder));
    if (parent.IsOpen() && parent.Identity() == identity) return parent;
    // The child was reached through a link: its ".." is elsewhere.
    WalkFolder byText = Open(folderText);
    if (byText.IsOpen() && byText.Identity() != identity) {
        errno = ENOENT;  // the folder was replaced while the walk was below it
        return Failed();
    }
    return byText;
}

WalkFolder WalkFolder::OpenParent() const {
    const int fd = openat(Fd(handle_), "..", kOpenFolder);
    return fd >= 0 ? WalkFolder(fd) : Failed();
}

bool WalkFolder::List(const Pattern& pattern, bool listDots, bool withFolders, FolderListing& out) {
    const posix::ListPatterns patterns{pattern.prepared_->names, pattern.prepared_->skipFolders};
    if (posix::ListFolder(Fd(handle_), patterns, listDots, withFolders, out)) return true;
    error_ = std::error_code(errno, std::generic_category());
    problem_ = std::strerror(errno);
    return false;
}

std::optional<FileFacts> WalkFolder::Facts(std::string_view name) const {
    struct statx info {};
    const char* host = HostElement(name);
    if (host == nullptr || statx(Fd(handle_), host, 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return std::nullopt;
    FileFacts facts;
    facts.size = static_cast<std::int64_t>(info.stx_size);
    facts.created = posix::CreationTime(info);
    facts.written = posix::FileTimeFromUnix(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
    return facts;
}

std::optional<FolderIdentity> WalkFolder::Identity() const {
    struct stat info {};
    if (handle_ < 0 || fstat(Fd(handle_), &info) != 0) return std::nullopt;
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace platform
