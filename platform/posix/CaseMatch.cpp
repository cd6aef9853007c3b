#include "platform/posix/CaseMatch.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/FolderListing.h"
#include "platform/posix/DirectoryReader.h"
#include "platform/posix/LongPath.h"
#include "platform/runtime/CaseFold.h"

namespace platform::posix {

namespace {

constexpr std::size_t kReadBuffer = 64 * 1024;

// The last folder whose case was matched, typed and found: a walk below a
// folder typed in the wrong case asks for it again and again.
struct LastMatch {
    std::string typed;
    std::string found;
};
thread_local LastMatch lastMatch;

bool Exists(const std::string& path) {
    struct stat info {};
    return StatLong(path.empty() ? "." : path, info, AT_SYMLINK_NOFOLLOW) == 0;
}

// The entry of the folder read through `fd` that matches name without
// regard to case, the first in the listing's order; nullopt when none does.
std::optional<std::string> MatchInOpenFolder(const UniqueFd& fd, std::string_view name) {
    if (!fd.valid()) return std::nullopt;
    const std::string wanted = rt::FoldText(name);
    const auto buffer = std::make_unique<char[]>(kReadBuffer);
    DirectoryReader reader(fd.get(), buffer.get(), kReadBuffer);
    std::optional<std::string> best;
    for (DirectoryEntry entry{}; reader.Next(entry);) {
        if (IsDotEntry(entry.name) || rt::FoldText(entry.name) != wanted) continue;
        if (!best || rt::ListedBefore(entry.name, *best)) best = std::string(entry.name);
    }
    return best;
}

std::optional<std::string> MatchInFolder(const std::string& folder, std::string_view name) {
    return MatchInOpenFolder(UniqueFd(OpenLong(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC)), name);
}

// Where to start: after the last matched folder when the path lies below it.
std::size_t StartFrom(std::string_view path, std::string& done) {
    const std::string& typed = lastMatch.typed;
    if (!typed.empty() && path.size() > typed.size() && path.substr(0, typed.size()) == typed &&
        path[typed.size()] == '/') {
        done = lastMatch.found;
        return typed.size();
    }
    return 0;
}

}  // namespace

std::optional<std::string> CaseMatchedAfter(std::string_view path, int error) {
    if (error != ENOENT || path.empty()) return std::nullopt;
    std::string done;
    std::size_t pos = StartFrom(path, done);
    bool matched = pos > 0;
    while (pos < path.size()) {
        const std::size_t end = std::min(path.find('/', pos), path.size());
        const std::string_view element = path.substr(pos, end - pos);
        if (!element.empty() && !IsDotEntry(element) && !Exists(done + std::string(element))) {
            auto found = MatchInFolder(done, element);
            if (!found) return std::nullopt;
            done += *found;
            matched = true;
            if (end < path.size()) lastMatch = {std::string(path.substr(0, end)), done};
        } else {
            done += element;
        }
        if (end < path.size()) done += '/';
        pos = end + 1;
    }
    if (!matched) return std::nullopt;
    return done;
}

std::optional<std::string> EntryIgnoringCase(int folder, std::string_view name) {
    return MatchInOpenFolder(UniqueFd(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)), name);
}

bool ExistsAsTyped(const std::string& hostPath) {
    const AtPath at(hostPath);
    return at.ok() && faccessat(at.dir(), at.rest(), F_OK, 0) == 0;
}

bool ExistsIgnoringCase(const std::string& hostPath) {
    return ExistsAsTyped(hostPath) || CaseMatchedAfter(hostPath, errno).has_value();
}

std::string AsOnDisk(std::string hostPath) {
    thread_local LastMatch shown;
    const auto slash = hostPath.rfind('/');
    if (slash == std::string::npos || slash == 0) return hostPath;
    const std::string_view folder(hostPath.data(), slash);
    if (folder != shown.typed) {
        struct stat info {};
        const std::string typed(folder);
        std::optional<std::string> found;
        if (StatLong(typed, info) != 0) found = CaseMatchedAfter(typed, errno);
        shown = {typed, found.value_or(typed)};
    }
    if (shown.found != shown.typed) hostPath.replace(0, slash, shown.found);
    return hostPath;
}

}  // namespace platform::posix
