// The one-pass search. The descent is a heap stack of folders, each with
// its listing and the place its subfolder pass has reached, so depth costs
// memory, not stack. Descriptors are kept for the deepest kOpenLevels
// folders only; a folder above them is closed while the walk is below it
// and opened again on the way back, so a chain of any depth stays within
// the process's descriptor limit.
//
// When the files' facts are asked ahead, the walk runs ahead of the rows:
// a folder whose subfolders are done joins a queue of folders whose rows
// come next (with the messages about folders it could not read, in their
// place), and the helper asks the facts of the queued files while the
// search reads on. The queue is bounded in folders and in files.
#include "fileclasses/SearchWalk.h"

#include <deque>
#include <memory>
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
constexpr const char* kUnidentified = "the folder the link leads to cannot be identified";

using platform::IsDotEntry;

bool HasAttribute(std::uint32_t attributes, std::uint32_t bit) { return (attributes & bit) != 0; }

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
        if (options_.factsAhead) ahead_.emplace();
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

    std::string_view FolderText(const Level& level) const { return std::string_view(path_).substr(0, level.length); }

    // Until the first row is out the walk does not run ahead: whoever reads
    // the rows sees one as soon as the first folder with files is done.
    bool RoomAhead() const {
        return ahead_ && found_ && ready_.size() < kAheadFolders && readyFiles_ < kAheadFiles;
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
        if (descent_.size() > kOpenLevels + 1) CloseAbove(descent_[descent_.size() - 1 - kOpenLevels]);
        return read;
    }

    void CloseAbove(Level& level) {
        if (!level.identity) level.identity = level.folder.Identity();
        if (level.identity) level.folder.Close();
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
            Enter(level, name, linked);
            return true;
        }
        return false;
    }

    void Enter(Level& parent, std::string_view name, bool linked) {
        path_.resize(parent.length);
        path_.append(name).append("\\");
        if (linked && !guard_.MayOpenLink(parent.folder)) return;
        platform::WalkFolder child = parent.folder.OpenChild(name, linked);
        const auto verdict = child.IsOpen() ? guard_.Enter(child, linked) : LinkGuard::Verdict::Enter;
        if (verdict == LinkGuard::Verdict::Pass) return;
        if (!child.IsOpen() || verdict == LinkGuard::Verdict::Unidentified) {
            events_.Listed(path_, 0);
            return CannotRead(child.IsOpen() ? std::string(kUnidentified) : child.Problem());
        }
        events_.Entering(path_);
        if (!Push(std::move(child), true, linked)) CannotRead(descent_.back().folder.Problem());
    }

    // About the folder of path_, in its place among the rows.
    void CannotRead(const std::string& problem) {
        Ready& message = ready_.emplace_back();
        message.text = path_;
        message.problem = problem;
    }

    // The deepest folder's subfolders are done: its rows join the queue,
    // and the walk goes back to its parent.
    void Finish() {
        guard_.Left();
        Ready& done = ready_.emplace_back();
        done.text.assign(FolderText(descent_.back()));
        done.level = std::move(descent_.back());
        descent_.pop_back();
        if (!descent_.empty()) ReopenParent(done.level.folder);
        Offer(done);
    }

    void ReopenParent(const platform::WalkFolder& child) {
        Level& parent = descent_.back();
        path_.resize(parent.length);
        if (parent.folder.IsOpen()) return;
        parent.folder = platform::WalkFolder::Reopen(child, path_, *parent.identity);
        // Its text may pass through more links than the system follows in one path.
        if (parent.folder.IsOpen() || OpenAgainFromAbove(descent_.size() - 1)) return;
        parent.failed = true;
        CannotRead(parent.folder.Problem());
    }

    // Opens the closed folder at `depth` again name by name from the nearest
    // open one above it, as the walk went down, each checked to be the same
    // folder; the ones just above `depth` stay open for the next steps back.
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
                return false;
            }
            level.folder = std::move(folder);
            if (i > from && depth - (i - 1) >= kOpenLevels) descent_[i - 1].folder.Close();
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
