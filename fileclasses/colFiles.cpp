// The file collection and its depth-first search.
//
// LoadFiles is recursive by nature: every folder resets the sink, searches
// its subfolders, then lists its own files. The recursion is kept on a heap
// stack of open folders instead of the call stack, so that trees thousands
// of levels deep cost memory, not stack; what each level does, in which
// order, and how iDepth rises and falls are the same as for a call per
// folder.
#include <optional>
#include <string_view>
#include <vector>

#include "fileclasses/colFiles.h"
#include "fileclasses/LinkGuard.h"
#include "fsutil/ts.h"
#include "fsutil/ts_find.h"
#include "platform/ReparseTag.h"
#include "platform/SearchPath.h"

namespace {

// Puts a counter back to its value at entry, whichever way the scope is left.
class RestoreOnExit {
public:
    explicit RestoreOnExit(std::int32_t& value) : value_(value), saved_(value) {}
    ~RestoreOnExit() { value_ = saved_; }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    std::int32_t& value_;
    std::int32_t saved_;
};

bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

}  // namespace

class colFiles::Search {
public:
    Search(colFiles& files, bool recursive, IProgressSink* pb)
        : files_(files),
          recursive_(recursive),
          pb_(pb),
          guard_([this](std::size_t depth) { return FolderText(descent_[depth].length); }) {}

    void Run(const std::string& sFileSpec) {
        // Every folder is searched for the pattern as it stands, so "*", ".*"
        // and ".bashrc" mean the same at every level. The split is the
        // enumeration's own, so each file is named in the folder it came from.
        const auto split = platform::SplitSearchPath(sFileSpec);
        path_ = split.folder;
        pattern_ = split.pattern;
        // An empty pattern matches nothing in any folder; walking a whole
        // drive for it (a search text of "\" alone) would only freeze the caller.
        if (pattern_.empty()) recursive_ = false;
        guard_.Enter(path_, false);
        Enter(path_.size());
        while (!descent_.empty())
            if (!EnterNextSubfolder(descent_.back())) Leave();
    }

private:
    struct Folder {
        std::size_t length = 0;                  // of its text at the start of path_
        std::optional<ts::FindWalk> subfolders;  // open while its subfolders are searched
    };

    // One use of the sink: missing, refusing or failing, it skips that use alone.
    template <typename Use>
    void UseSink(Use use) {
        if (pb_ == nullptr) return;
        try {
            use(*pb_);
        } catch (...) {
        }
    }

    std::string FolderText(std::size_t length) const { return path_.substr(0, length); }

    // Every entry of the folder. The current folder (empty text, or "X:"
    // for drive X) stays the current folder rather than becoming a root.
    std::string SubfolderSpec(std::size_t length) const {
        const std::string folder = FolderText(length);
        if (folder.empty() || folder.back() == ':') return folder + "*.*";
        return ts::EnsureEndsWith(folder, "\\") + "*.*";
    }

    void Enter(std::size_t length) {
        if (++files_.iDepth == 1) files_.mCol = Files();
        UseSink([](IProgressSink& pb) { pb.Min(0); });
        UseSink([](IProgressSink& pb) { pb.Value(0); });
        // Counted whatever the sink does with it.
        const double max = ts::CountMatches(FolderText(length) + pattern_) + 1.0;
        UseSink([max](IProgressSink& pb) { pb.Max(max); });
        Folder folder;
        folder.length = length;
        if (recursive_) folder.subfolders.emplace(SubfolderSpec(length));
        descent_.push_back(std::move(folder));
    }

    // Enters the folder's next subfolder; false when none is left.
    bool EnterNextSubfolder(Folder& folder) {
        if (!folder.subfolders) return false;
        ts::FindWalk& walk = *folder.subfolders;
        while (walk.HasEntry()) {
            const bool enter = walk.IsFolder() && !IsDotEntry(walk.Name());
            const bool linked = platform::IsLinkEntry(walk.Entry().dwFileAttributes, walk.Entry().dwReserved0);
            std::string child;
            if (enter) child = FolderText(folder.length) + ts::EnsureEndsWith(std::string(walk.Name()), "\\");
            walk.Next();
            if (!enter || !guard_.Enter(child, linked)) continue;
            path_ = std::move(child);
            Enter(path_.size());
            return true;
        }
        folder.subfolders.reset();
        return false;
    }

    // The folder's own files, then the folder is done.
    void Leave() {
        const std::string folder = FolderText(descent_.back().length);
        for (ts::FindWalk walk(folder + pattern_); walk.HasEntry();) {
            if (!walk.IsFolder()) AddFile(folder, walk.Name());
            walk.Next();
            UseSink([](IProgressSink& pb) { pb.Value(pb.Value() + 1); });
            UseSink([](IProgressSink& pb) { pb.Refresh(); });
        }
        --files_.iDepth;
        descent_.pop_back();
        guard_.Left();
    }

    void AddFile(const std::string& folder, std::string_view name) {
        std::string full;
        full.reserve(folder.size() + name.size());  // exact, as a collection may hold millions
        full.append(folder).append(name);
        files_.mCol.Add(std::make_shared<clsFile>(std::move(full)));
    }

    colFiles& files_;
    bool recursive_;
    IProgressSink* const pb_;
    std::string path_;  // the text of the folder entered last; every open folder's text is a prefix
    std::string pattern_;
    std::vector<Folder> descent_;
    LinkGuard guard_;  // after descent_, which it reads
};

std::int32_t colFiles::LoadFiles(const std::string& sFileSpec, bool bRecursive, IProgressSink* pb) {
    const RestoreOnExit depth(iDepth);
    Search(*this, bRecursive, pb).Run(sFileSpec);
    return Count();
}

void colFiles::Clear() { mCol = Files(); }

std::shared_ptr<clsFile> colFiles::Add(const std::string& sFilename, const std::string& sKey) {
    auto file = std::make_shared<clsFile>(sFilename);
    if (!sKey.empty()) {
        mCol.Add(file, sKey);
        return file;
    }
    try {
        mCol.Add(file, sFilename);
    } catch (const rt::CollectionError&) {
        // The name is already a key: the object is handed back unstored.
    }
    return file;
}

std::shared_ptr<clsFile> colFiles::Item(std::int32_t position) { return mCol.Item(position); }

std::shared_ptr<clsFile> colFiles::Item(const std::string& key) { return mCol.Item(key); }

std::int32_t colFiles::Count() const { return mCol.Count(); }

void colFiles::Remove(std::int32_t position) { mCol.Remove(position); }

void colFiles::Remove(const std::string& key) { mCol.Remove(key); }
