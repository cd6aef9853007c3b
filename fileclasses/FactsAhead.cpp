#include "fileclasses/FactsAhead.h"

#include <algorithm>

namespace search {

namespace {

constexpr int kSpins = 256;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

}  // namespace

FactsAhead::FactsAhead() : helper_([this] { Run(); }) {}

FactsAhead::~FactsAhead() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    helper_.join();
}

std::shared_ptr<FactsAhead::Folder> FactsAhead::Offer(const platform::WalkFolder& folder,
                                                      std::vector<std::string_view> names) {
    auto offered = std::make_shared<Folder>(folder, std::move(names));
    {
        std::lock_guard lock(mutex_);
        offered_.push_back(offered);
    }
    wake_.notify_one();
    return offered;
}

void FactsAhead::Retire(const std::shared_ptr<Folder>& folder) {
    std::lock_guard lock(mutex_);
    const auto found = std::find(offered_.begin(), offered_.end(), folder);
    if (found != offered_.end()) offered_.erase(found);
}

void FactsAhead::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !offered_.empty(); });
        if (stop_) return;
        const std::shared_ptr<Folder> folder = offered_.front();
        lock.unlock();
        folder->AskBackward(stop_);
        lock.lock();
        const auto found = std::find(offered_.begin(), offered_.end(), folder);
        if (found != offered_.end()) offered_.erase(found);
    }
}

FactsAhead::Folder::Folder(const platform::WalkFolder& folder, std::vector<std::string_view> names)
    : folder_(folder),
      names_(std::move(names)),
      states_(std::make_unique<std::atomic<unsigned char>[]>(names_.size())),
      facts_(names_.size()) {}

void FactsAhead::Folder::AskBackward(const std::atomic<bool>& stop) {
    for (std::size_t k = names_.size(); k > 0 && !stop; --k) {
        unsigned char state = kFree;
        // The search takes files from the first on: below one it took, it took all.
        if (!states_[k - 1].compare_exchange_strong(state, kAsking)) return;
        facts_[k - 1] = folder_.Facts(names_[k - 1]);
        states_[k - 1].store(kAsked, std::memory_order_release);
    }
}

void FactsAhead::Folder::AwaitAsked(std::size_t k, unsigned char state) const {
    // The helper is a few microseconds from done: wait on the core a
    // little before giving it away.
    for (int spins = 0; state == kAsking; ++spins) {
        if (spins < kSpins)
            Pause();
        else
            std::this_thread::yield();
        state = states_[k].load(std::memory_order_acquire);
    }
}

const std::optional<platform::FileFacts>* FactsAhead::Folder::Take(std::size_t k) {
    unsigned char state = kFree;
    if (states_[k].compare_exchange_strong(state, kCallers) || state == kCallers) return nullptr;
    AwaitAsked(k, state);
    return &facts_[k];
}

void FactsAhead::Folder::Withdraw() {
    for (std::size_t k = 0; k < names_.size(); ++k) {
        unsigned char state = kFree;
        states_[k].compare_exchange_strong(state, kCallers);
        AwaitAsked(k, state);
    }
}

}  // namespace search
