// The file collection and its depth-first search.
//
// LoadFiles is recursive by nature: every folder resets the sink, searches
// its subfolders, then lists its own files. It runs on the one-pass walk of
// the command line (fileclasses/SearchWalk), which reads each folder once:
// the count that sets the sink's Max, the subfolders and the file pass all
// come from that one listing, and the rules for links, dot names and the
// pattern are the walk's.
#include <string_view>

#include "fileclasses/colFiles.h"
#include "fileclasses/SearchWalk.h"

class colFiles::Search : public search::SearchEvents {
public:
    Search(colFiles& files, IProgressSink* pb) : files_(files), pb_(pb) {}

    void Listed(std::string_view, std::size_t matches) override {
        UseSink([](IProgressSink& pb) { pb.Min(0); });
        UseSink([](IProgressSink& pb) { pb.Value(0); });
        // Counted whatever the sink does with it.
        const double max = static_cast<double>(matches) + 1.0;
        UseSink([max](IProgressSink& pb) { pb.Max(max); });
    }

    // Each entry the pattern matched moves the sink on; files join the collection.
    bool Found(const search::FoundFile& file) override {
        if (!file.isFolder) AddFile(file.folder, file.name);
        UseSink([](IProgressSink& pb) { pb.Value(pb.Value() + 1); });
        UseSink([](IProgressSink& pb) { pb.Refresh(); });
        return true;
    }

    void CannotRead(std::string_view folder, const std::string& problem) override {
        files_.notRead_.push_back({std::string(folder), problem});
    }

private:
    // One use of the sink: missing, refusing or failing, it skips that use alone.
    template <typename Use>
    void UseSink(Use use) {
        if (pb_ == nullptr) return;
        try {
            use(*pb_);
        } catch (...) {
        }
    }

    void AddFile(std::string_view folder, std::string_view name) {
        std::string full;
        full.reserve(folder.size() + name.size());  // exact, as a collection may hold millions
        full.append(folder).append(name);
        files_.mCol.Add(files_.NewFoundFile(std::move(full)));
    }

    colFiles& files_;
    IProgressSink* const pb_;
};

std::int32_t colFiles::LoadFiles(const std::string& sFileSpec, bool bRecursive, IProgressSink* pb) {
    // A search started while another runs (from its sink) adds to it.
    if (iDepth++ == 0) {
        mCol = Files();
        notRead_.clear();
        block_.reset();
    }
    struct Outer {
        std::int32_t& depth;
        ~Outer() { --depth; }
    } outer{iDepth};
    Search events(*this, pb);
    search::SearchOptions options;
    options.recursive = bRecursive;
    options.followLinks = true;
    options.everyMatch = true;
    search::SearchTree(sFileSpec, options, events);
    return Count();
}

// A search makes its file objects 256 to a block, each handed out as a
// pointer that shares the block's count: a million files cost no control
// block and no allocation each (32 bytes less apiece). An object still lives
// as long as anyone holds it; its block goes with the last of its objects.
std::shared_ptr<clsFile> colFiles::NewFoundFile(std::string sFilename) {
    constexpr std::size_t kBlock = 256;
    if (!block_ || blockUsed_ == kBlock) {
        block_ = std::make_shared<clsFile[]>(kBlock);
        blockUsed_ = 0;
    }
    clsFile& file = block_[blockUsed_++];
    file.sFilename(std::move(sFilename));
    return std::shared_ptr<clsFile>(block_, &file);
}

void colFiles::Clear() {
    mCol = Files();
    block_.reset();
}

std::shared_ptr<clsFile> colFiles::Add(const std::string& sFilename, const std::string& sKey) {
    auto file = std::make_shared<clsFile>(sFilename);
    if (!sKey.empty()) {
        mCol.Add(file, sKey);
        return file;
    }
    // A name that is already a key: the object is handed back unstored.
    mCol.TryAdd(file, sFilename);
    return file;
}

std::shared_ptr<clsFile> colFiles::TryAdd(const std::string& sFilename, const std::string& sKey) {
    auto file = std::make_shared<clsFile>(sFilename);
    return mCol.TryAdd(file, sKey.empty() ? sFilename : sKey) ? file : nullptr;
}

std::shared_ptr<clsFile> colFiles::Item(std::int32_t position) { return mCol.Item(position); }

std::shared_ptr<clsFile> colFiles::Item(const std::string& key) { return mCol.Item(key); }

std::int32_t colFiles::Count() const { return mCol.Count(); }

void colFiles::Remove(std::int32_t position) { mCol.Remove(position); }

void colFiles::Remove(const std::string& key) { mCol.Remove(key); }
