#include "fileclasses/FactsAhead.h"

#include <algorithm>
#include <new>

namespace search {

namespace {

constexpr int kSpins = 256;
// The batch that wakes helpers that have caught up. The walk queues up to
// 8,192 files or 128 folders before it writes rows, so a batch comes long
// before the search reaches the files queued last.
constexpr std::size_t kWakeFiles = 256;
constexpr std::size_t kWakeFolders = 16;
// The files a helper takes at once: enough that timing them costs nothing
// beside the requests, few enough that a large folder keeps several helpers
// busy.
constexpr std::size_t kRun = 64;
constexpr std::size_t kTimedOneIn = 16;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

FactsAhead::FactsAhead(WalkPool& pool) : pool_(pool) { pool_.Serve(*this); }

std::shared_ptr<FactsAhead::Folder> FactsAhead::Offer(const platform::WalkFolder& folder,
                                                      std::vector<std::string_view> names) {
    auto offered = std::make_shared<Folder>(folder, std::move(names), asked_);
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        offered_.push_back(offered);
        offeredFiles_ += offered->names_.size();
        wake = Worth();
    }
    if (wake) pool_.Wake(true);
    return offered;
}

void FactsAhead::Retire(const std::shared_ptr<Folder>& folder) {
    std::lock_guard lock(mutex_);
    Forget(folder);
}

bool FactsAhead::Worth() const { return offeredFiles_ >= kWakeFiles || offered_.size() >= kWakeFolders; }

void FactsAhead::Forget(const std::shared_ptr<Folder>& folder) {
    const auto found = std::find(offered_.begin(), offered_.end(), folder);
    if (found == offered_.end()) return;
    offeredFiles_ -= folder->names_.size() - folder->handedOut_;
    offered_.erase(found);
}

bool FactsAhead::Help() {
    std::shared_ptr<Folder> folder;
    std::size_t from = 0, to = 0;
    {
        std::lock_guard lock(mutex_);
        if (offered_.empty()) return false;
        folder = offered_.front();
        from = folder->handedOut_;
        to = std::min(folder->names_.size(), from + kRun);
        folder->handedOut_ = to;
        offeredFiles_ -= to - from;
        if (to == folder->names_.size()) offered_.erase(offered_.begin());
    }
    // Timed one run in a few, as a folder of a warm tree takes microseconds.
    const bool timed = runs_.fetch_add(1, std::memory_order_relaxed) % kTimedOneIn == 0;
    const RequestClock::Start start = timed ? RequestClock::Now() : RequestClock::Start{};
    const std::size_t asked = folder->AskBackward(from, to, pool_.Stopping());
    if (timed && asked > 0) pool_.Clock().Record(start);
    helperAsks_.fetch_add(asked, std::memory_order_relaxed);
    return true;
}

FactsAhead::Folder::Folder(const platform::WalkFolder& folder, std::vector<std::string_view> names, Asked& asked)
    : folder_(folder),
      asked_(asked),
      names_(std::move(names)),
      states_(std::make_unique<std::atomic<unsigned char>[]>(names_.size())),
      facts_(names_.size()) {}

std::size_t FactsAhead::Folder::AskBackward(std::size_t from, std::size_t to, const std::atomic<bool>& stop) {
    std::size_t count = 0;
    for (std::size_t k = to; k > from && !stop; --k, ++count) {
        unsigned char state = kFree;
        // The search takes files from the first on: below one it took, it took all.
        if (!states_[k - 1].compare_exchange_strong(state, kAsking)) break;
        unsigned char asked = kAsked;
        try {
            facts_[k - 1] = folder_.Facts(names_[k - 1]);
        } catch (const std::bad_alloc&) {
            asked = kCallers;  // out of memory here: the search asks it itself
        }
        if (states_[k - 1].exchange(asked, std::memory_order_acq_rel) != kAwaited) continue;
        // Taking the lock orders the wake after the search's last look.
        { std::lock_guard lock(asked_.mutex); }
        asked_.done.notify_all();
    }
    return count;
}

void FactsAhead::Folder::AwaitAsked(std::size_t k, unsigned char state) const {
    // The helper is a few microseconds from done when the facts are in the
    // caches: wait on the core a little before sleeping.
    for (int spins = 0; state == kAsking && spins < kSpins; ++spins) {
        Pause();
        state = states_[k].load(std::memory_order_acquire);
    }
    if (state != kAsking && state != kAwaited) return;
    std::unique_lock lock(asked_.mutex);
    states_[k].compare_exchange_strong(state, kAwaited, std::memory_order_acq_rel);
    asked_.done.wait(lock, [&] { return states_[k].load(std::memory_order_acquire) >= kAsked; });
}

const std::optional<platform::FileFacts>* FactsAhead::Folder::Take(std::size_t k) {
    unsigned char state = kFree;
    if (states_[k].compare_exchange_strong(state, kCallers) || state == kCallers) return nullptr;
    AwaitAsked(k, state);
    return states_[k].load(std::memory_order_acquire) == kAsked ? &facts_[k] : nullptr;
}

void FactsAhead::Folder::Withdraw() {
    for (std::size_t k = 0; k < names_.size(); ++k) {
        unsigned char state = kFree;
        states_[k].compare_exchange_strong(state, kCallers);
        AwaitAsked(k, state);
    }
}

}  // namespace search
