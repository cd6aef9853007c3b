// Asking the facts of the matching files of queued folders on a second
// thread while the search reads further folders and writes rows. Folders
// are offered in the order their rows come, and the helper takes them in
// that order. Each file has a small state that the search and the helper
// share: whoever takes it first asks the file system, so no file is asked
// twice, and the search waits only for a file the helper is asking at that
// moment. The search goes through a folder's files from the first, the
// helper from the last, so they meet in the middle.
//
// Neither side spins for long. The helper sleeps once it has caught up and
// is woken for a batch of files, not for each folder: until then the search
// asks the files of the folders it reaches itself. The search sleeps on a
// file the helper is asking only after a short spin, which covers a file
// whose facts are in the caches.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/FolderWalk.h"

namespace search {

class FactsAhead {
public:
    class Folder;

    FactsAhead();   // starts the helper
    ~FactsAhead();  // stops it after the file it is asking
    FactsAhead(const FactsAhead&) = delete;
    FactsAhead& operator=(const FactsAhead&) = delete;

    // Offers the files `names` of an open folder; the folder must stay open
    // and the names valid until the returned record is withdrawn.
    std::shared_ptr<Folder> Offer(const platform::WalkFolder& folder, std::vector<std::string_view> names);
    // The search is done with the folder: the helper forgets it.
    void Retire(const std::shared_ptr<Folder>& folder);

private:
    // The search waits here for a file the helper is asking.
    struct Asked {
        std::mutex mutex;
        std::condition_variable done;
    };

    void Run();
    bool Worth() const;  // enough is offered to wake the helper
    void Forget(const std::shared_ptr<Folder>& folder);

    Asked asked_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<Folder>> offered_;  // in the order of their rows
    std::size_t offeredFiles_ = 0;
    bool idle_ = false;  // the helper sleeps
    std::atomic<bool> stop_{false};
    std::thread helper_;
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

    // Asks files from the last free one backwards until it meets one the
    // search took, or until `stop` is set.
    void AskBackward(const std::atomic<bool>& stop);
    // Returns once file k, seen in `state`, is no longer being asked.
    void AwaitAsked(std::size_t k, unsigned char state) const;

    const platform::WalkFolder& folder_;
    Asked& asked_;
    std::vector<std::string_view> names_;
    std::unique_ptr<std::atomic<unsigned char>[]> states_;
    std::vector<std::optional<platform::FileFacts>> facts_;
};

}  // namespace search
