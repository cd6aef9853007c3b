// Opening and listing, on the search's helpers, the folders the walk will
// enter next, while it works on the current one. A helper opens a folder as
// the walk would (by the name its parent's listing gave, relative to the
// parent, a name that has become a link refused) and lists it with the
// walk's pattern; the walk judges it (the link rule), reports it and its
// problems in its place, as if it had opened and listed it itself.
//
// Each offered folder has a state the walk and the helpers share: a helper
// takes it only while no one has, so a folder is opened and listed once,
// either by a helper or by the walk (Take tells which), never both. Helpers
// take the folder the walk will enter first: the deepest offered, then the
// first in its parent's listing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "fileclasses/WalkPool.h"
#include "platform/FolderWalk.h"

namespace search {

class ListAhead : public WalkPool::Work {
public:
    class Folder;

    // Lists with `pattern` (subfolders kept when withFolders); served by
    // `pool`, which must stop its helpers before this goes.
    ListAhead(WalkPool& pool, const platform::WalkFolder::Pattern& pattern, bool withFolders);
    ListAhead(const ListAhead&) = delete;
    ListAhead& operator=(const ListAhead&) = delete;

    // The subfolder `name` of `parent`, which must stay open until the
    // record is taken or withdrawn; `depth` and `place` (in the parent's
    // listing) order it among the others.
    std::shared_ptr<Folder> Offer(const platform::WalkFolder& parent, std::string name, std::size_t depth,
                                  std::size_t place);
    // Opens and lists the next folder offered; false when none waits.
    bool Help() override;

private:
    friend class Folder;

    WalkPool& pool_;
    const platform::WalkFolder::Pattern& pattern_;
    const bool withFolders_;
    std::mutex mutex_;
    std::condition_variable done_;                  // a helper finished a folder
    std::vector<std::shared_ptr<Folder>> offered_;  // not yet taken by a helper
};

class ListAhead::Folder {
public:
    Folder(ListAhead& owner, const platform::WalkFolder& parent, std::string name, std::size_t depth,
           std::size_t place);

    std::size_t Place() const { return place_; }
    // The folder opened and listed by a helper (waiting while one is at
    // it): true, with `read` false when it could not be read to its end;
    // false when no helper began it, and none will: the caller opens it.
    bool Take(platform::WalkFolder& folder, platform::FolderListing& listing, bool& read);
    // Keeps the helpers from it, and waits for one at it: the parent may be
    // closed afterwards. What a helper finished stays to be taken.
    void Withdraw();

private:
    friend class ListAhead;
    enum State : unsigned char { kWaiting, kWorking, kDone, kGone };

    void Work();   // on a helper, having set kWorking
    void Await();  // until a helper at it is done

    ListAhead& owner_;
    const platform::WalkFolder& parent_;
    const std::string name_;
    const std::size_t depth_;
    const std::size_t place_;
    std::atomic<unsigned char> state_{kWaiting};
    platform::WalkFolder folder_;
    platform::FolderListing listing_;
    bool read_ = false;
};

}  // namespace search
