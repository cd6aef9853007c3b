#include "fileclasses/ListAhead.h"

#include <algorithm>
#include <new>

namespace search {

ListAhead::ListAhead(WalkPool& pool, const platform::WalkFolder::Pattern& pattern, bool withFolders)
    : pool_(pool), pattern_(pattern), withFolders_(withFolders) {
    pool_.Serve(*this);
}

std::shared_ptr<ListAhead::Folder> ListAhead::Offer(const platform::WalkFolder& parent, std::string name,
                                                    std::size_t depth, std::size_t place) {
    auto offered = std::make_shared<Folder>(*this, parent, std::move(name), depth, place);
    {
        std::lock_guard lock(mutex_);
        offered_.push_back(offered);
    }
    pool_.Wake();
    return offered;
}

// The walk enters the deepest offered folders first, each parent's in the
// order of its listing.
bool ListAhead::Help() {
    std::shared_ptr<Folder> next;
    {
        std::lock_guard lock(mutex_);
        const auto first = std::min_element(offered_.begin(), offered_.end(), [](const auto& a, const auto& b) {
            return a->depth_ != b->depth_ ? a->depth_ > b->depth_ : a->place_ < b->place_;
        });
        if (first == offered_.end()) return false;
        next = std::move(*first);
        offered_.erase(first);
    }
    unsigned char state = Folder::kWaiting;
    if (next->state_.compare_exchange_strong(state, Folder::kWorking)) next->Work();
    return true;
}

ListAhead::Folder::Folder(ListAhead& owner, const platform::WalkFolder& parent, std::string name, std::size_t depth,
                          std::size_t place)
    : owner_(owner), parent_(parent), name_(std::move(name)), depth_(depth), place_(place) {}

void ListAhead::Folder::Work() {
    const RequestClock::Start start = RequestClock::Now();
    try {
        folder_ = parent_.OpenChild(name_, false);
        if (folder_.IsOpen()) read_ = folder_.List(owner_.pattern_, true, owner_.withFolders_, listing_);
    } catch (const std::bad_alloc&) {
        // Out of memory here: the walk lists it itself.
        folder_ = {};
        listing_.Clear();
        state_ = kGone;
    }
    owner_.pool_.Clock().Record(start);
    {
        std::lock_guard lock(owner_.mutex_);
        unsigned char working = kWorking;
        state_.compare_exchange_strong(working, kDone);
    }
    owner_.done_.notify_all();
}

void ListAhead::Folder::Await() {
    std::unique_lock lock(owner_.mutex_);
    owner_.done_.wait(lock, [this] { return state_.load() != kWorking; });
}

bool ListAhead::Folder::Take(platform::WalkFolder& folder, platform::FolderListing& listing, bool& read) {
    unsigned char state = kWaiting;
    if (state_.compare_exchange_strong(state, kGone)) return false;
    if (state == kWorking) Await();
    if (state_.exchange(kGone) != kDone) return false;
    folder = std::move(folder_);
    listing = std::move(listing_);
    read = read_;
    return true;
}

void ListAhead::Folder::Withdraw() {
    unsigned char state = kWaiting;
    if (!state_.compare_exchange_strong(state, kGone) && state == kWorking) Await();
}

}  // namespace search
