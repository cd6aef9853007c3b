#include "fileclasses/FactsAhead.h"

#include <algorithm>

namespace search {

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
        ++offers_;
    }
    wake_.notify_one();
    return offered;
}

void FactsAhead::Retire(const std::shared_ptr<Folder>& folder) {
    std::lock_guard lock(mutex_);
    const auto found = std::find(offered_.rbegin(), offered_.rend(), folder);
    if (found != offered_.rend()) offered_.erase(std::next(found).base());
}

void FactsAhead::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !offered_.empty(); });
        if (stop_) return;
        const std::shared_ptr<Folder> folder = offered_.back();
        const std::size_t seen = offers_;
        lock.unlock();
        const bool interrupted = folder->AskBackward(stop_, offers_, seen);
        lock.lock();
        if (!interrupted) {
            const auto found = std::find(offered_.rbegin(), offered_.rend(), folder);
            if (found != offered_.rend()) offered_.erase(std::next(found).base());
        }
    }
}

FactsAhead::Folder::Folder(const platform::WalkFolder& folder, std::vector<std::string_view> names)
    : folder_(folder),
      names_(std::move(names)),
      states_(std::make_unique<std::atomic<unsigned char>[]>(names_.size())),
      facts_(names_.size()),
      high_(names_.size()) {}

bool FactsAhead::Folder::AskBackward(const std::atomic<bool>& stop, const std::atomic<std::size_t>& offers,
                                     std::size_t seen) {
    while (high_ > 0) {
        if (stop || offers != seen) return true;
        const std::size_t k = high_ - 1;
        unsigned char state = kFree;
        // The search takes files from the first on: below one it took, it took all.
        if (!states_[k].compare_exchange_strong(state, kAsking)) break;
        facts_[k] = folder_.Facts(names_[k]);
        states_[k].store(kAsked, std::memory_order_release);
        high_ = k;
    }
    high_ = 0;
    return false;
}

const std::optional<platform::FileFacts>* FactsAhead::Folder::Take(std::size_t k) {
    unsigned char state = kFree;
    if (states_[k].compare_exchange_strong(state, kCallers) || state == kCallers) return nullptr;
    while (state == kAsking) {
        std::this_thread::yield();
        state = states_[k].load(std::memory_order_acquire);
    }
    return &facts_[k];
}

void FactsAhead::Folder::Withdraw() {
    for (std::size_t k = 0; k < names_.size(); ++k) {
        unsigned char state = kFree;
        states_[k].compare_exchange_strong(state, kCallers);
        while (state == kAsking) {
            std::this_thread::yield();
            state = states_[k].load(std::memory_order_acquire);
        }
    }
}

}  // namespace search
