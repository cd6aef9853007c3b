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
// place), and the helpers ask the facts of the queued files while the
// search reads on. The queue is bounded in folders and in files.
//
// While requests wait on the disk or the network, the helpers also list
// the subfolders the walk enters next (fileclasses/ListAhead.h), as many at
// once as the pool has helpers, twice that waiting to be entered, within
// the descriptors the walk keeps; the walk itself still decides, in its own
// order, what it enters, what it reports and where.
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
#include "fileclasses/ListAhead.h"
#include "fileclasses/RowQueue.h"
#include "fileclasses/WalkLevel.h"
#include "fileclasses/WalkPool.h"
#include "platform/SearchPath.h"
#include "platform/mAPIConstants.h"

namespace search {

namespace {

// How long the walk waits for a descriptor that nothing of its own can free.
constexpr auto kWait = std::chrono::milliseconds(10);
constexpr int kMostWaits = 100;
// The walk times one in so many of the listings it makes itself, and each
// of the first few.
constexpr std::size_t kTimedOneIn = 16;
constexpr const char* kUnidentified = "the folder the link leads to cannot be identified";

using platform::IsDotEntry;

bool HasAttribute(std::uint32_t attributes, std::uint32_t bit) { return (attributes & bit) != 0; }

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
          ready_(events, options.everyMatch, holdings_.ahead),
          guard_([this](std::size_t depth) { return std::string(FolderText(descent_[depth])); }),
          pool_(options.helpers) {
        // An empty pattern matches nothing in any folder; walking a whole
        // drive for it would only keep the caller waiting.
        if (patternText_.empty() && options_.morePatterns.empty()) options_.recursive = false;
        if (options_.recursive) lists_.emplace(pool_, pattern_, true);
        if (options_.factsAhead) ready_.AskWith(ahead_.emplace(pool_));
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
        while (!descent_.empty() || !ready_.Empty()) {
            OfferAhead();
            if (!descent_.empty() && (ready_.Empty() || ready_.Room())) {
                if (!EnterNextSubfolder()) Finish();
            } else if (!ready_.ReportFront()) {
                return SearchEnd::Stopped;
            }
        }
        return SearchEnd::Complete;
    }

private:
    // A folder listed by a helper.
    struct Listed {
        platform::FolderListing listing;
        bool read = false;
    };

    std::string ShownText(std::size_t shownFrom, std::size_t length) const {
        return search::ShownText(descent_, path_, shownFrom, length);
    }

    std::string_view FolderText(const Level& level) const { return std::string_view(path_).substr(0, level.length); }

    // Helpers list the next subfolders while requests are slow (see
    // fileclasses/RequestClock.h), or always when their number is fixed.
    void OfferAhead() {
        pool_.Resize();
        const std::size_t helpers = pool_.Wanted();
        if (!lists_ || (helpers < 2 && options_.helpers == 0)) return;
        const std::size_t most = std::min(2 * helpers, holdings_.listed);
        for (std::size_t depth = descent_.size(); depth-- > 0 && listedAhead_ < most;)
            descent_[depth].OfferAhead(*lists_, depth, listedAhead_, most);
    }

    // Lists the folder, timing one listing in a few for the pool's size.
    bool ListOwn(Level& level, bool listDots) {
        if (ownLists_++ >= kTimedOneIn && ownLists_ % kTimedOneIn != 0)
            return level.folder.List(pattern_, listDots, options_.recursive, level.listing);
        const RequestClock::Start start = RequestClock::Now();
        const bool read = level.folder.List(pattern_, listDots, options_.recursive, level.listing);
        pool_.Clock().Record(start);
        return read;
    }

    // Makes the folder the deepest, with its listing (listed here unless a
    // helper did); false when it could not be read to its end (what was
    // read stays, as for the enumeration).
    bool Push(platform::WalkFolder folder, bool listDots, bool linked = false, Listed* listed = nullptr) {
        Level level;
        level.length = path_.size();
        level.linked = linked;
        level.folder = std::move(folder);
        if (listed != nullptr) level.listing = std::move(listed->listing);
        const bool read = listed != nullptr ? listed->read : ListOwn(level, listDots);
        std::size_t matches = 0;
        for (std::size_t i = 0; i < level.listing.Size(); ++i) matches += level.listing.Matches(i) ? 1 : 0;
        events_.Listed(path_, matches);
        descent_.push_back(std::move(level));
        // The folder searched stays open: any other can be opened again from it.
        if (descent_.size() > holdings_.levels + 1)
            descent_[descent_.size() - 1 - holdings_.levels].CloseAbove(listedAhead_);
        return read;
    }

    // An open failed for want of descriptors: frees one, or waits for one,
    // so that the step can be tried again; false once waiting is over.
    bool MakeRoom() {
        if (!ready_.Empty()) {
            ready_.Starve();  // the rows go out first
            return true;
        }
        for (std::size_t i = 1; i + 1 < descent_.size(); ++i)
            if (descent_[i].folder.IsOpen() && descent_[i].CloseAbove(listedAhead_)) return true;
        if (waits_ == kMostWaits) return false;
        ++waits_;
        std::this_thread::sleep_for(kWait);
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
            if (!Enter(level, name, linked, level.TakeAhead(i, listedAhead_)))
                level.next = i;  // the same subfolder again, once there is room
            return true;
        }
        return false;
    }

    // False when it must be tried again: no descriptor was to be had.
    // What a helper opened and listed ahead is taken as the walk would have
    // found it, its failures reported here as the walk's own.
    bool Enter(Level& parent, std::string_view name, bool linked, const std::shared_ptr<ListAhead::Folder>& offer) {
        path_.resize(parent.length);
        path_.append(name).append("\\");
        if (linked && !guard_.MayOpenLink(parent.folder)) return true;
        platform::WalkFolder child;
        Listed listed;
        const bool taken = offer && offer->Take(child, listed.listing, listed.read);
        if (!taken) child = parent.folder.OpenChild(name, linked);
        const auto verdict = child.IsOpen() ? guard_.Enter(child, linked) : LinkGuard::Verdict::Enter;
        const bool noRoom = child.IsOpen() ? verdict == LinkGuard::Verdict::NoRoom : child.OutOfHandles();
        if (noRoom && MakeRoom()) return false;
        if (!noRoom) waits_ = 0;
        if (verdict == LinkGuard::Verdict::Pass) return true;
        if (!child.IsOpen() || verdict != LinkGuard::Verdict::Enter) {
            events_.Listed(path_, 0);
            if (child.IsOpen())
                CannotRead(noRoom ? NoRoomProblem() : std::string(kUnidentified));
            else
                CannotRead(child.Problem());
            return true;
        }
        events_.Entering(path_);
        const bool read = Push(std::move(child), true, linked, taken ? &listed : nullptr);
        ShowFrom(descent_[descent_.size() - 2], descent_.back(), descent_.size() - 1);
        if (!read) CannotRead(descent_.back().folder.Problem());
        return true;
    }

    // About the folder of path_, in its place among the rows.
    void CannotRead(std::string problem) {
        ready_.AddMessage(ShownText(descent_.back().shownFrom, path_.size()), std::move(problem));
    }

    // The deepest folder's subfolders are done: its rows join the queue,
    // and the walk goes back to its parent, opened again first where it was
    // closed (or, with no descriptor to be had yet, the step is tried again).
    void Finish() {
        std::string problem;  // the parent could not be opened again
        if (descent_.size() > 1 && !ReopenParent(problem)) return;
        descent_.back().WithdrawAhead(listedAhead_, true);
        guard_.Left();
        std::string text = ShownText(descent_.back().shownFrom, descent_.back().length);
        ready_.AddFolder(std::move(text), std::move(descent_.back()));
        descent_.pop_back();
        if (!descent_.empty()) path_.resize(descent_.back().length);
        if (!problem.empty()) CannotRead(problem);
    }

    // The folder above the deepest, open again; false when it must be tried
    // again. When it cannot be, it is marked failed and `problem` says why.
    bool ReopenParent(std::string& problem) {
        const std::size_t depth = descent_.size() - 2;
        Level& parent = descent_[depth];
        if (parent.folder.IsOpen()) return true;
        parent.folder = platform::WalkFolder::Reopen(descent_.back().folder, FolderText(parent), *parent.identity);
        // Its text may pass through more links than the system follows in one path.
        if (!parent.folder.IsOpen() && !parent.folder.OutOfHandles())
            OpenAgainFromAbove(descent_, path_, depth, holdings_.levels);
        if (parent.folder.IsOpen()) {
            waits_ = 0;
            return true;
        }
        if (parent.folder.OutOfHandles() && MakeRoom()) return false;
        parent.failed = true;
        problem = parent.folder.Problem();
        return true;
    }

    platform::WalkFolder start_;
    std::string path_;  // the text of the deepest folder; every open folder's text
                        // is a prefix
    std::string patternText_;
    platform::WalkFolder::Pattern pattern_;
    SearchOptions options_;
    SearchEvents& events_;
    Descent descent_;
    const Holdings holdings_ = SizedToLimit(platform::WalkFolder::HandleLimit());
    RowQueue ready_;
    int waits_ = 0;  // for a descriptor since the last open that succeeded
    LinkGuard guard_;
    std::optional<FactsAhead> ahead_;
    std::optional<ListAhead> lists_;
    std::size_t listedAhead_ = 0;  // subfolders offered to be listed ahead, not yet entered
    std::size_t ownLists_ = 0;     // listings the walk made itself
    // Last, so that the helpers stop before anything they use goes.
    WalkPool pool_;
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
