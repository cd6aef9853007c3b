// The one-pass search. The descent is a heap stack of folders, each with
// its listing and the place its subfolder pass has reached, so depth costs
// memory, not stack. Descriptors are kept for the deepest few folders only
// (64, fewer under a low descriptor limit); a folder above them is closed
// while the walk is below it and opened again on the way back, so a chain
// of any depth stays within the process's descriptor limit.
//
// Rows name a folder by the text the walk went by, from the searched folder
// down, unless that text passes through more links than the system follows
// in one path: from there on, by the folder's real path (and the names
// below it), so that every row opens by its text.
//
// An open refused for want of descriptors is tried again once one is free:
// the rows queued ahead go out first (their folders close), else a folder
// held above is closed, else the walk waits a moment for the rest of the
// process. Only then is the folder reported as unreadable.
//
// When the files' facts are asked ahead, the walk runs ahead of the rows:
// a folder whose subfolders are done joins a queue of folders whose rows
// come next (with the messages about folders it could not read, in their
// place), and the helper asks the facts of the queued files while the
// search reads on. The queue is bounded in folders and in files.
#include "fileclasses/SearchWalk.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "fileclasses/FactsAhead.h"
#include "fileclasses/LinkGuard.h"
#include "platform/mAPIConstants.h"
#include "platform/SearchPath.h"

namespace search {

namespace {

constexpr std::size_t kOpenLevels = 64;
// How far the walk may run ahead of the rows: each queued folder with files
// holds a descriptor, and every queued file its name and facts.
constexpr std::size_t kAheadFolders = 128;
constexpr std::size_t kAheadFiles = 8192;
// Descriptors left to the rest of the process (standard streams, the
// window's own, the mount table) when the walk sizes itself to the limit.
constexpr std::size_t kLeftToOthers = 16;
// How long the walk waits for a descriptor that nothing of its own can free.
constexpr auto kWait = std::chrono::milliseconds(10);
constexpr int kMostWaits = 100;
// Links a row's text may pass through: well below what a system follows in
// one path (Linux 40, Windows 63), so that the searched folder's own text
// and a linked file at the end may hold a few more.
constexpr std::size_t kMostLinksInText = 32;
constexpr std::size_t kNoLevel = SIZE_MAX;
constexpr const char* kUnidentified = "the folder the link leads to cannot be identified";

using platform::IsDotEntry;

bool HasAttribute(std::uint32_t attributes, std::uint32_t bit) { return (attributes & bit) != 0; }

// What the walk may hold open: the levels of the descent and the folders
// queued ahead, a quarter and a half of what the limit leaves to it.
struct Holdings {
    std::size_t levels = kOpenLevels;
    std::size_t ahead = kAheadFolders;
};

Holdings SizedToLimit(std::size_t limit) {
    const std::size_t room = limit > 2 * kLeftToOthers ? limit - kLeftToOthers : limit / 2;
    return {std::clamp<std::size_t>(room / 4, 1, kOpenLevels), std::min(room / 2, kAheadFolders)};
}

std::string NoRoomProblem() { return std::make_error_code(std::errc::too_many_files_open).message(); }

std::vector<std::string> NamePatterns(std::string_view first, const std::vector<std::string>& more) {
    std::vector<std::string> names{std::string(first)};
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

class Walk {
public:
    // From a folder opened already (closed: opened here from its text).
    Walk(platform::WalkFolder start, std::string folderText, std::string pattern, const SearchOptions& options,
         SearchEvents& events)
        : start_(std::move(start)),
          path_(std::move(folderText)),
          patternText_(std::move(pattern)),
          pattern_(NamePatterns(patternText_, options.morePatterns), options.skipFolders),
          options_(options),
          events_(events),
          guard_([this](std::size_t depth) { return std::string(FolderText(descent_[depth])); }) {
        // An empty pattern matches nothing in any folder; walking a whole
        // drive for it would only keep the caller waiting.
        if (patternText_.empty() && options_.morePatterns.empty()) options_.recursive = false;
        if (options_.factsAhead) StartAhead();
    }

    SearchEnd Run() {
        events_.Entering(path_);
        platform::WalkFolder root = start_.IsOpen() ? std::move(start_) : platform::WalkFolder::Open(path_);
        if (!root.IsOpen()) {
            events_.Listed(path_, 0);
            events_.CannotRead(path_, root.Problem());
            return SearchEnd::RootUnreadable;
        }
        guard_.Begin(root);
        if (!Push(std::move(root), !platform::IsRootFolder(path_))) {
            events_.CannotRead(path_, descent_.back().folder.Problem());
            return SearchEnd::RootUnreadable;
        }
        while (!descent_.empty() || !ready_.empty()) {
            if (!descent_.empty() && (ready_.empty() || RoomAhead())) {
                if (!EnterNextSubfolder()) Finish();
            } else if (!ReportFront()) {
                return SearchEnd::Stopped;
            }
        }
        return SearchEnd::Complete;
    }

private:
    struct Level {
        std::size_t length = 0;  // of its text at the start of path_
        platform::WalkFolder folder;
        platform::FolderListing listing;
        std::size_t next = 0;  // the subfolder pass's place in the listing
        std::optional<platform::FolderIdentity> identity;
        bool failed = false;  // opened again on the way back, it could not be
        bool linked = false;  // entered through a link
        // Its text in the rows: realText of level shownFrom, then path_ on
        // from that level's; path_ itself up to `length` while kNoLevel.
        std::size_t shownFrom = kNoLevel;
        std::string realText;  // where it is its own shownFrom
        std::size_t links = 0;  // in its text in the rows
    };

    // A folder whose rows come next, or a message about one that could not
    // be read. It stays where it is in the deque while the helper reads it.
    struct Ready {
        std::string text;
        std::string problem;  // a message when not empty
        Level level;
        std::size_t files = 0;
        std::shared_ptr<FactsAhead::Folder> ahead;  // its files' facts, asked ahead
    };

    // Without a second thread to be had (no room for its stack), the rows
    // ask their facts themselves.
    void StartAhead() {
        try {
            ahead_.emplace();
        } catch (const std::system_error&) {
        }
    }

    // The text rows give the first `length` bytes of path_, which lie below
    // the level `shownFrom` (see Level).
    std::string ShownText(std::size_t shownFrom, std::size_t length) const {
        if (shownFrom == kNoLevel) return path_.substr(0, length);
        const Level& base = descent_[shownFrom];
        return base.realText + path_.substr(base.length, length - base.length);
    }

    // A folder entered below `parent`: past the links a text may pass
    // through, its rows begin at its real path where it has one.
    void ShowFrom(const Level& parent, Level& level) {
        level.shownFrom = parent.shownFrom;
        level.links = parent.links + (level.linked ? 1 : 0);
        if (level.links <= kMostLinksInText) return;
        auto real = level.folder.RealText();
        if (!real) return;
        level.realText = std::move(*real);
        level.shownFrom = descent_.size() - 1;
        level.links = 0;
    }

    std::string_view FolderText(const Level& level) const { return std::string_view(path_).substr(0, level.length); }

    // Until the first row is out the walk does not run ahead: whoever reads
    // the rows sees one as soon as the first folder with files is done.
    // Nor while an open waits for the queued rows to free a descriptor.
    bool RoomAhead() const {
        return ahead_ && found_ && !starved_ && ready_.size() < holdings_.ahead && readyFiles_ < kAheadFiles;
    }

    // Lists the folder and makes it the deepest; false when it could not be
    // read to its end (what was read stays, as for the enumeration).
    bool Push(platform::WalkFolder folder, bool listDots, bool linked = false) {
        Level level;
        level.length = path_.size();
        level.linked = linked;
        level.folder = std::move(folder);
        const bool read = level.folder.List(pattern_, listDots, options_.recursive, level.listing);
        std::size_t matches = 0;
        for (std::size_t i = 0; i < level.listing.Size(); ++i) matches += level.listing.Matches(i) ? 1 : 0;
        events_.Listed(path_, matches);
        descent_.push_back(std::move(level));
        // The folder searched stays open: any other can be opened again from it.
        if (descent_.size() > holdings_.levels + 1) CloseAbove(descent_[descent_.size() - 1 - holdings_.levels]);
        return read;
    }

    // False when the folder cannot be identified, so stays open.
    bool CloseAbove(Level& level) {
        if (!level.identity) level.identity = level.folder.Identity();
        if (level.identity) level.folder.Close();
        return level.identity.has_value();
    }

    // An open failed for want of descriptors: frees one, or waits for one,
    // so that the step can be tried again; false once waiting is over.
    bool MakeRoom() {
        if (!ready_.empty()) return starved_ = true;  // the rows go out first
        for (std::size_t i = 1; i + 1 < descent_.size(); ++i)
            if (descent_[i].folder.IsOpen() && CloseAbove(descent_[i])) return true;
        if (waits_ == kMostWaits) return false;
        ++waits_;
        std::this_thread::sleep_for(kWait);
        return true;
    }

    // Calls use(name, folder) for each matching file of the level (and with
    // everyMatch each matching folder), in order, while it returns true.
    template <typename Use>
    bool ForEachFile(const Level& level, Use use) const {
        for (std::size_t i = 0; i < level.listing.Size(); ++i) {
            if (!level.listing.Matches(i)) continue;
            const bool folder = HasAttribute(level.listing.Attributes(i), api::FILE_ATTRIBUTE_DIRECTORY);
            if (folder && !options_.everyMatch) continue;
            if (!use(level.listing.Name(i), folder)) return false;
        }
        return true;
    }

    // Opens the deepest folder's next subfolder; false when none is left.
    bool EnterNextSubfolder() {
        Level& level = descent_.back();
        if (!options_.recursive || level.failed) return false;
        while (level.next < level.listing.Size()) {
            const std::size_t i = level.next++;
            const std::uint32_t attributes = level.listing.Attributes(i);
            const std::string_view name = level.listing.Name(i);
            if (!HasAttribute(attributes, api::FILE_ATTRIBUTE_DIRECTORY) || IsDotEntry(name)) continue;
            const bool linked = level.listing.Linked(i);
            if (linked && !options_.followLinks) continue;
            if (!Enter(level, name, linked)) level.next = i;  // the same subfolder again, once there is room
            return true;
        }
        return false;
    }

    // False when it must be tried again: no descriptor was to be had.
    bool Enter(Level& parent, std::string_view name, bool linked) {
        path_.resize(parent.length);
        path_.append(name).append("\\");
        if (linked && !guard_.MayOpenLink(parent.folder)) return true;
        platform::WalkFolder child = parent.folder.OpenChild(name, linked);
        const auto verdict = child.IsOpen() ? guard_.Enter(child, linked) : LinkGuard::Verdict::Enter;
        const bool noRoom = child.IsOpen() ? verdict == LinkGuard::Verdict::NoRoom : child.OutOfHandles();
        if (noRoom && MakeRoom()) return false;
        if (!noRoom) waits_ = 0;
        if (verdict == LinkGuard::Verdict::Pass) return true;
        if (!child.IsOpen() || verdict != LinkGuard::Verdict::Enter) {
            events_.Listed(path_, 0);
            if (child.IsOpen()) CannotRead(noRoom ? NoRoomProblem() : std::string(kUnidentified));
            else CannotRead(child.Problem());
            return true;
        }
        events_.Entering(path_);
        const bool read = Push(std::move(child), true, linked);
        ShowFrom(descent_[descent_.size() - 2], descent_.back());
        if (!read) CannotRead(descent_.back().folder.Problem());
        return true;
    }

    // About the folder of path_, in its place among the rows.
    void CannotRead(const std::string& problem) {
        Ready& message = ready_.emplace_back();
        message.text = ShownText(descent_.back().shownFrom, path_.size());
        message.problem = problem;
    }

    // The deepest folder's subfolders are done: its rows join the queue,
    // and the walk goes back to its parent, opened again first where it was
    // closed (or, with no descriptor to be had yet, the step is tried again).
    void Finish() {
        std::string problem;  // the parent could not be opened again
        if (descent_.size() > 1 && !ReopenParent(problem)) return;
        guard_.Left();
        Ready& done = ready_.emplace_back();
        done.text = ShownText(descent_.back().shownFrom, descent_.back().length);
        done.level = std::move(descent_.back());
        descent_.pop_back();
        if (!descent_.empty()) path_.resize(descent_.back().length);
        if (!problem.empty()) CannotRead(problem);
        Offer(done);
    }

    // The folder above the deepest, open again; false when it must be tried
    // again. When it cannot be, it is marked failed and `problem` says why.
    bool ReopenParent(std::string& problem) {
        const std::size_t depth = descent_.size() - 2;
        Level& parent = descent_[depth];
        if (parent.folder.IsOpen()) return true;
        parent.folder = platform::WalkFolder::Reopen(descent_.back().folder, FolderText(parent), *parent.identity);
        // Its text may pass through more links than the system follows in one path.
        if (!parent.folder.IsOpen() && !parent.folder.OutOfHandles()) OpenAgainFromAbove(depth);
        if (parent.folder.IsOpen()) {
            waits_ = 0;
            return true;
        }
        if (parent.folder.OutOfHandles() && MakeRoom()) return false;
        parent.failed = true;
        problem = parent.folder.Problem();
        return true;
    }

    // Opens the closed folder at `depth` again name by name from the nearest
    // open one above it, as the walk went down, each checked to be the same
    // folder; the ones just above `depth` stay open for the next steps back.
    // An open that fails leaves its problem with the folder at `depth`.
    bool OpenAgainFromAbove(std::size_t depth) {
        std::size_t from = depth;
        while (!descent_[from - 1].folder.IsOpen()) --from;
        for (std::size_t i = from; i <= depth; ++i) {
            Level& level = descent_[i];
            const std::size_t start = descent_[i - 1].length;
            const std::string_view name = std::string_view(path_).substr(start, level.length - start - 1);
            platform::WalkFolder folder = descent_[i - 1].folder.OpenChild(name, level.linked);
            if (!folder.IsOpen() || folder.Identity() != level.identity) {
                for (std::size_t k = from; k < i; ++k) descent_[k].folder.Close();
                if (!folder.IsOpen()) descent_[depth].folder = std::move(folder);
                return false;
            }
            level.folder = std::move(folder);
            if (i > from && depth - (i - 1) >= holdings_.levels) descent_[i - 1].folder.Close();
        }
        return true;
    }

    // Hands the queued folder's files to the helper; a folder without any
    // gives back its descriptor at once.
    void Offer(Ready& done) {
        std::vector<std::string_view> names;
        if (!done.level.failed)
            ForEachFile(done.level, [&](std::string_view name, bool) {
                ++done.files;
                if (ahead_) names.push_back(name);
                return true;
            });
        readyFiles_ += done.files;
        if (done.files == 0)
            done.level.folder.Close();
        else if (ahead_)
            done.ahead = ahead_->Offer(done.level.folder, std::move(names));
    }

    // The helper must be done with a folder before it is closed.
    void Settle(Ready& done) {
        if (!done.ahead) return;
        done.ahead->Withdraw();
        ahead_->Retire(done.ahead);
        done.ahead.reset();
    }

    bool ReportFront() {
        Ready& done = ready_.front();
        bool complete = true;
        if (!done.problem.empty()) {
            events_.CannotRead(done.text, done.problem);
        } else if (done.files > 0) {
            std::size_t k = 0;
            found_ = true;
            complete = ForEachFile(done.level, [&](std::string_view name, bool folder) {
                const auto* asked = done.ahead ? done.ahead->Take(k++) : nullptr;
                return events_.Found({done.text, name, &done.level.folder, asked, folder});
            });
        }
        Settle(done);
        readyFiles_ -= done.files;
        ready_.pop_front();
        starved_ = false;  // its folder is closed: the open waiting may succeed
        return complete;
    }

    platform::WalkFolder start_;
    std::string path_;  // the text of the deepest folder; every open folder's text is a prefix
    std::string patternText_;
    platform::WalkFolder::Pattern pattern_;
    SearchOptions options_;
    SearchEvents& events_;
    std::deque<Level> descent_;
    std::deque<Ready> ready_;
    std::size_t readyFiles_ = 0;
    bool found_ = false;  // a folder's rows were reported
    const Holdings holdings_ = SizedToLimit(platform::WalkFolder::HandleLimit());
    bool starved_ = false;  // an open waits for the queued rows to free a descriptor
    int waits_ = 0;         // for a descriptor since the last open that succeeded
    LinkGuard guard_;
    // After the folders, so that the helper stops before any folder closes.
    std::optional<FactsAhead> ahead_;
};

}  // namespace

// The split is the enumeration's own, as for LoadFiles.
SearchEnd SearchTree(const std::string& fileSpec, const SearchOptions& options, SearchEvents& events) {
    const platform::SearchPath split = platform::SplitSearchPath(fileSpec);
    return Walk({}, std::string(split.folder), std::string(split.pattern), options, events).Run();
}

SearchEnd SearchFrom(platform::WalkFolder folder, const std::string& folderText, const std::string& pattern,
                     const SearchOptions& options, SearchEvents& events) {
    return Walk(std::move(folder), folderText, pattern, options, events).Run();
}

}  // namespace search
