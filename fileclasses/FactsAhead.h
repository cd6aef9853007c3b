// Asking the facts of the matching files of queued folders on the search's
// helpers (fileclasses/WalkPool.h) while the search reads further folders
// and writes rows. Folders are offered in the order their rows come, and
// the helpers take their files in that order, a run of files at a time.
// Each file has a small state that the search and the helpers share:
// whoever takes it first asks the file system, so no file is asked twice,
// and the search waits only for a file a helper is asking at that moment.
// The search goes through a folder's files from the first, a helper through
// its run from the last, so they meet in the middle of it.
//
// Neither side spins for long. The helpers sleep once they have caught up
// and are woken for a batch of files, not for each folder: until then the
// search asks the files of the folders it reaches itself. The search sleeps
// on a file a helper is asking only after a short spin, which covers a file
// whose facts are in the caches.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "fileclasses/WalkPool.h"
#include "platform/FolderWalk.h"

namespace search {

class FactsAhead : public WalkPool::Work {
public:
    class Folder;

    // Served by `pool`, which must stop its helpers before this goes.
    explicit FactsAhead(WalkPool& pool);
    FactsAhead(const FactsAhead&) = delete;
    FactsAhead& operator=(const FactsAhead&) = delete;

    // Offers the files `names` of an open folder; the folder must stay open
    // and the names valid until the returned record is withdrawn.
    std::shared_ptr<Folder> Offer(const platform::WalkFolder& folder, std::vector<std::string_view> names);
    // The search is done with the folder: the helpers forget it.
    void Retire(const std::shared_ptr<Folder>& folder);
    // Asks the next run of files offered; false when none is left.
    bool Help() override;
    // Files the helpers asked, so far.
    std::size_t HelperAsks() const { return helperAsks_.load(std::memory_order_relaxed); }

private:
    // The search waits here for a file the helper is asking.
    struct Asked {
        std::mutex mutex;
        std::condition_variable done;
    };

    bool Worth() const;  // enough is offered to wake the helpers
    void Forget(const std::shared_ptr<Folder>& folder);

    WalkPool& pool_;
    Asked asked_;
    std::mutex mutex_;
    // Folders with files no helper took yet, in the order of their rows.
    std::vector<std::shared_ptr<Folder>> offered_;
    std::size_t offeredFiles_ = 0;  // no helper took yet
    std::atomic<std::size_t> helperAsks_{0};
    std::atomic<std::size_t> runs_{0};  // handed to the helpers
};

class FactsAhead::Folder {
public:
    Folder(const platform::WalkFolder& folder, std::vector<std::string_view> names, Asked& asked);

    // The facts of file k once the helper has them (waiting while it asks);
    // nullptr when the caller must ask itself, which the helper then won't.
    const std::optional<platform::FileFacts>* Take(std::size_t k);
    // Keeps the helper from every file not yet taken and waits for those it
    // is asking: the folder may be closed afterwards.
    void Withdraw();

private:
    friend class FactsAhead;
    // kAwaited: being asked, and the search sleeps until it is asked.
    enum State : unsigned char { kFree, kAsking, kAwaited, kAsked, kCallers };

    // Asks files `from` to `to` (not included) from the last backwards
    // until it meets one the search took, or until `stop` is set; how many.
    std::size_t AskBackward(std::size_t from, std::size_t to, const std::atomic<bool>& stop);
    // Returns once file k, seen in `state`, is no longer being asked.
    void AwaitAsked(std::size_t k, unsigned char state) const;

    const platform::WalkFolder& folder_;
    Asked& asked_;
    std::vector<std::string_view> names_;
    std::unique_ptr<std::atomic<unsigned char>[]> states_;
    std::vector<std::optional<platform::FileFacts>> facts_;
    std::size_t handedOut_ = 0;  // files before it were taken by a helper; under FactsAhead's lock
};

}  // namespace search
