// The file collection: an ordered set of file objects that can fill itself
// by searching a folder (and on request its subtree) for a name pattern,
// reporting progress to a sink that the caller hands in.
//
// How the file classes fail: a file object's properties never throw (a
// file that cannot be reached gives fixed neutral values); a search never
// throws for what it meets on disk, it reports each folder it could not
// read with the system's reason (FoldersNotRead, SearchEvents::CannotRead)
// and goes on; the collection throws rt::CollectionError for a position or
// key that is not there and for a key given to Add that is taken, and
// TryAdd answers a taken key with null.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fileclasses/clsFile.h"
#include "platform/runtime/Collection.h"

// What a search reports its progress to. Any member may throw; the search
// skips that one use and goes on.
class IProgressSink {
public:
    virtual ~IProgressSink() = default;
    virtual void Min(double value) = 0;
    virtual double Value() = 0;
    virtual void Value(double value) = 0;
    virtual void Max(double value) = 0;
    virtual void Refresh() = 0;
};

class colFiles {
public:
    using Files = rt::Collection<std::shared_ptr<clsFile>>;

    // Searches sFileSpec (a folder path followed by a pattern), subfolders
    // first when bRecursive; returns the number of items when it ends. The
    // outermost call starts a new collection. pb may be null.
    std::int32_t LoadFiles(const std::string& sFileSpec, bool bRecursive = false, IProgressSink* pb = nullptr);
    void Clear();
    // With a key: a taken key throws rt::CollectionError. Without: the name
    // is the key, and a taken name is silently not stored.
    std::shared_ptr<clsFile> Add(const std::string& sFilename, const std::string& sKey = "");
    // Add for a caller to whom a taken key (or name) is expected: null, and
    // nothing stored, when it is taken.
    std::shared_ptr<clsFile> TryAdd(const std::string& sFilename, const std::string& sKey = "");
    // Position 1 to Count, or a key; rt::CollectionError when not present.
    std::shared_ptr<clsFile> Item(std::int32_t position);
    std::shared_ptr<clsFile> Item(const std::string& key);
    std::int32_t Count() const;
    void Remove(std::int32_t position);
    void Remove(const std::string& key);

    // A folder the last LoadFiles could not open or read to its end, with
    // the system's reason; the search went on without it.
    struct FolderNotRead {
        std::string folder;
        std::string problem;
    };
    // In the order the search met them; empty when every folder was read.
    const std::vector<FolderNotRead>& FoldersNotRead() const { return notRead_; }

    // Enumeration in position order: for (const auto& file : files) ...
    Files::const_iterator begin() const { return mCol.begin(); }
    Files::const_iterator end() const { return mCol.end(); }

private:
    class Search;  // what LoadFiles does with the walk's reports

    // A file object for LoadFiles, made in a block shared with its
    // neighbours (see colFiles.cpp).
    std::shared_ptr<clsFile> NewFoundFile(std::string sFilename);

    Files mCol;
    std::shared_ptr<clsFile[]> block_;  // where NewFoundFile makes the next objects
    std::size_t blockUsed_ = 0;
    std::vector<FolderNotRead> notRead_;
    std::int32_t iDepth = 0;
};
