// Reading a folder tree in one pass: each folder opened relative to its
// parent (so a level costs the same at any depth), listed once with the
// pattern prepared once, and the facts of a file asked with one call
// relative to its folder. The POSIX backend uses openat, getdents64 and
// statx; another backend may keep full names instead of descriptors.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/mAPIConstants.h"
#include "platform/FolderIdentity.h"
#include "platform/FolderListing.h"

namespace platform {

// What a file row shows, links followed: the same size and times that
// GetFileInformationByHandle gives for the file opened.
struct FileFacts {
    std::int64_t size = 0;
    api::FILETIME created{};
    api::FILETIME written{};
    // False when the file system recorded no creation time: `created` then
    // holds what GetFileInformationByHandle's rule puts in its place (POSIX:
    // the earlier of the last write and the last status change; Win32: 0).
    bool createdGiven = true;
};

// The documented rule of the system's records (the find record,
// GetFileAttributesEx): a file system that keeps no creation time gives 0.
inline bool CreationTimeGiven(const api::FILETIME& time) { return time.dwHighDateTime != 0 || time.dwLowDateTime != 0; }

// One folder of a walk, open or closed. Moves, never copies.
class WalkFolder {
public:
    WalkFolder() = default;
    WalkFolder(WalkFolder&& other) noexcept;
    WalkFolder& operator=(WalkFolder&& other) noexcept;
    WalkFolder(const WalkFolder&) = delete;
    WalkFolder& operator=(const WalkFolder&) = delete;
    ~WalkFolder();

    // The folder of a Windows folder text: "" is the current folder, "X:"
    // the current folder of drive X; a trailing separator is allowed.
    static WalkFolder Open(std::string_view folderText);
    // A subfolder by the name its listing gave. Unless viaLink, a name that
    // has become a link since the listing is refused, not followed.
    WalkFolder OpenChild(std::string_view name, bool viaLink) const;
    // A subfolder a caller names rather than one a listing gave (the
    // subfolders of a pattern): the entry whose stored name is `name`
    // exactly, else the one equal to it ignoring case by the layer's rule,
    // never a wildcard match; opened relative to this folder in the call
    // that checks it, so a link is refused (Failure() Link) unless
    // followLinks, whatever the entry became since anyone looked.
    WalkFolder OpenBelow(std::string_view name, bool followLinks) const;
    // This folder again after Close, reached from `child` (a subfolder of
    // it, still open) when that leads back to `identity`, else by its text.
    static WalkFolder Reopen(const WalkFolder& child, std::string_view folderText, const FolderIdentity& identity);
    // The folder this one really lies in, found from the open folder, not
    // from the text that led to it (POSIX: its ".."). At the top of the file
    // system: the folder itself again (POSIX) or a closed one.
    WalkFolder OpenParent() const;

    bool IsOpen() const { return handle_ >= 0; }
    // Why the folder could not be opened or read, as the system words it,
    // and as the system numbers it: errno in the generic category (POSIX),
    // the system's error in the system category (Win32). Empty and zero
    // while nothing has failed.
    const std::string& Problem() const { return problem_; }
    const std::error_code& Error() const { return error_; }
    // The failure sorted as callers word it apart; None while nothing has
    // failed. A folder that opened but cannot be listed (POSIX: one the
    // user may pass through but not read) is open and Unreadable.
    enum class Failure { None, Missing, NotFolder, Link, Unreadable };
    Failure Why() const;
    // The open failed for want of descriptors (POSIX: EMFILE, ENFILE): it
    // may well succeed once the process closes some.
    bool OutOfHandles() const;
    // How many descriptors the process may hold at once (POSIX: the soft
    // RLIMIT_NOFILE); SIZE_MAX where the system sets no limit worth sizing
    // a walk to (Win32, whose walk keeps names, not handles).
    static std::size_t HandleLimit();

    // Lists the folder once (see ListFolder); false when it could not be
    // read to its end, Problem() then says why.
    class Pattern;
    bool List(const Pattern& pattern, bool listDots, bool withFolders, FolderListing& out);
    // Size and times of an entry, links followed; nullopt when there are
    // none to be had (the entry vanished, or a link leads nowhere).
    std::optional<FileFacts> Facts(std::string_view name) const;
    // The open folder's own Windows text, links resolved, ending in "\\",
    // checked to open this same folder; nothing where none can be had (no
    // drive holds it, longer than one path, or a backend that keeps texts).
    std::optional<std::string> RealText() const;
    // The identity of the open folder itself (POSIX: fstat of its descriptor).
    std::optional<FolderIdentity> Identity() const;
    void Close();

private:
    explicit WalkFolder(std::intptr_t handle) : handle_(handle) {}
    static WalkFolder Failed();
    // Reached but not readable, with the reason from errno (POSIX: a
    // path-only descriptor of a folder the user may only pass through).
    static WalkFolder PassOnly(std::intptr_t handle);

    std::intptr_t handle_ = -1;
    std::string problem_;
    std::error_code error_;
    bool link_ = false;  // OpenBelow refused a link
};

// Search patterns prepared once for every folder of a walk: an entry is
// listed when any of the name patterns chooses it, as each alone would (a
// pattern without wildcards choosing one entry); a subfolder whose name any
// of the skip patterns matches is left out, so the walk never enters it.
class WalkFolder::Pattern {
public:
    explicit Pattern(std::string_view text);
    Pattern(const std::vector<std::string>& names, const std::vector<std::string>& skipFolders);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

private:
    friend class WalkFolder;
    struct Prepared;
    std::unique_ptr<Prepared> prepared_;
};

}  // namespace platform
