// POSIX backend: the one-pass walk. A folder is a descriptor opened with
// openat relative to its parent's, read with getdents64; a file's facts are
// one statx relative to its folder.
#include "platform/FolderWalk.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/HostPaths.h"
#include "platform/posix/CaseMatch.h"
#include "platform/posix/Files.h"
#include "platform/posix/ListFolder.h"
#include "platform/posix/LongPath.h"
#include "platform/Wildcard.h"

namespace platform {

namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;
// A folder reached by path alone: passing through it needs no right to read it.
constexpr int kPassFolder = O_PATH | O_DIRECTORY | O_CLOEXEC;

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

// The host form of a listed name, NUL-terminated; null, with errno set, for
// a text no host name is shown with. Kept on the stack: a thread's own
// buffer would register its destructor at first use, which allocates, and
// glibc aborts the process when that fails under a tight memory limit.
class HostElement {
public:
    explicit HostElement(std::string_view name) {
        if (name.find('\xEF') == std::string_view::npos)
            Keep(name);
        else if (auto host = ToHostName(name))
            Keep(*host);
        else
            errno = ENOENT;
    }
    const char* c_str() const { return text_; }

private:
    void Keep(std::string_view name) {
        if (name.size() >= sizeof short_) {
            text_ = (long_ = std::string(name)).c_str();
            return;
        }
        name.copy(short_, name.size());
        short_[name.size()] = '\0';
        text_ = short_;
    }

    char short_[1024];  // every listed name fits (NAME_MAX bytes on disk)
    std::string long_;
    const char* text_ = nullptr;
};

}  // namespace

struct WalkFolder::Pattern::Prepared {
    std::vector<WildcardPattern> names;
    std::vector<WildcardPattern> skipFolders;
};

WalkFolder::Pattern::Pattern(std::string_view text) : prepared_(std::make_unique<Prepared>()) {
    prepared_->names.emplace_back(text);
}

WalkFolder::Pattern::Pattern(const std::vector<std::string>& names, const std::vector<std::string>& skipFolders)
    : prepared_(std::make_unique<Prepared>()) {
    for (const auto& text : names) prepared_->names.emplace_back(text);
    for (const auto& text : skipFolders) prepared_->skipFolders.emplace_back(text, WildcardPattern::Rule::AsStored);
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

WalkFolder WalkFolder::PassOnly(std::intptr_t handle) {
    WalkFolder folder = Failed();
    folder.handle_ = handle;
    return folder;
}

namespace {

// A path-only descriptor's folder opened for reading, or -1 (errno says
// why) with the path-only one kept.
int ForReading(int passFd) {
    const int fd = openat(passFd, ".", kOpenFolder);
    if (fd >= 0) close(passFd);
    return fd;
}

}  // namespace

WalkFolder WalkFolder::Open(std::string_view folderText) {
    // As the directory enumeration opens it.
    const int fd = posix::OpenFolder(folderText);
    if (fd >= 0 || errno != EACCES) return fd >= 0 ? WalkFolder(fd) : Failed();
    const int passFd = posix::OpenFolder(folderText, kPassFolder);
    if (passFd < 0) return Failed();
    errno = EACCES;
    return PassOnly(passFd);
}

WalkFolder WalkFolder::OpenChild(std::string_view name, bool viaLink) const {
    const HostElement host(name);
    const int fd =
        host.c_str() == nullptr ? -1 : openat(Fd(handle_), host.c_str(), kOpenFolder | (viaLink ? 0 : O_NOFOLLOW));
    return fd >= 0 ? WalkFolder(fd) : Failed();
}

// Each element by path alone, so that a folder the user may only pass
// through still leads on; the exact name first, as openat takes it, and the
// listing only when that name is missing. O_NOFOLLOW refuses a link in the
// open itself (as "not a folder"): only the message asks what it was.
WalkFolder WalkFolder::OpenBelow(std::string_view name, bool followLinks) const {
    const int flags = kPassFolder | (followLinks ? 0 : O_NOFOLLOW);
    const HostElement host(name);
    if (host.c_str() == nullptr) return Failed();
    std::string element = host.c_str();
    int fd = openat(Fd(handle_), element.c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
        const auto stored = posix::EntryIgnoringCase(Fd(handle_), element);
        errno = ENOENT;
        if (stored) {
            element = *stored;
            fd = openat(Fd(handle_), element.c_str(), flags);
        }
    }
    if (fd >= 0) {
        const int readable = ForReading(fd);
        return readable >= 0 ? WalkFolder(readable) : PassOnly(fd);
    }
    const int error = errno;
    struct stat info {};
    const bool link = error == ENOTDIR && !followLinks &&
                      fstatat(Fd(handle_), element.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
    errno = error;
    WalkFolder folder = Failed();
    folder.link_ = link;
    return folder;
}

WalkFolder::Failure WalkFolder::Why() const {
    if (link_) return Failure::Link;
    if (!error_) return Failure::None;
    if (error_.value() == ENOENT) return Failure::Missing;
    if (error_.value() == ENOTDIR) return Failure::NotFolder;
    return Failure::Unreadable;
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
    if (error_) return false;  // path-only: Problem() says why it cannot be read
    const posix::ListPatterns patterns{pattern.prepared_->names, pattern.prepared_->skipFolders};
    if (posix::ListFolder(Fd(handle_), patterns, listDots, withFolders, out)) return true;
    error_ = std::error_code(errno, std::generic_category());
    problem_ = std::strerror(errno);
    return false;
}

std::optional<FileFacts> WalkFolder::Facts(std::string_view name) const {
    struct statx info {};
    const HostElement host(name);
    if (host.c_str() == nullptr || statx(Fd(handle_), host.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return std::nullopt;
    FileFacts facts;
    facts.size = static_cast<std::int64_t>(info.stx_size);
    facts.created = posix::CreationTime(info);
    facts.createdGiven = posix::HasBirthTime(info);
    facts.written = posix::FileTimeFromUnix(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
    return facts;
}

std::optional<std::string> WalkFolder::RealText() const {
    // The kernel's own name for the descriptor.
    char path[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(Fd(handle_));
    const ssize_t length = readlink(proc.c_str(), path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof path || path[0] != '/') return std::nullopt;
    auto text = FromHostPath(std::string_view(path, static_cast<std::size_t>(length)));
    if (!text) return std::nullopt;
    if (text->back() != '\\') *text += '\\';
    // A folder removed meanwhile reads "... (deleted)"; a renamed one is elsewhere.
    const WalkFolder again = Open(*text);
    if (!again.IsOpen() || again.Identity() != Identity()) return std::nullopt;
    return text;
}

std::size_t WalkFolder::HandleLimit() {
    struct rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return static_cast<std::size_t>(limit.rlim_cur);
}

std::optional<FolderIdentity> WalkFolder::Identity() const {
    struct stat info {};
    if (handle_ < 0 || fstat(Fd(handle_), &info) != 0) return std::nullopt;
    return FolderIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace platform
