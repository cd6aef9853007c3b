#include "fileclasses/WalkPool.h"

#include <system_error>

namespace search {

WalkPool::WalkPool(std::size_t fixed) : fixed_(fixed), target_(fixed > 0 ? fixed : 1) {}

WalkPool::~WalkPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    parked_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void WalkPool::Wake(bool everyOne) {
    {
        std::lock_guard lock(mutex_);
        ++handedOut_;
    }
    StartUpTo(target_);
    if (everyOne)
        wake_.notify_all();
    else
        wake_.notify_one();
}

void WalkPool::Resize() {
    const std::size_t wanted = fixed_ > 0 ? fixed_ : clock_.Wanted();
    if (wanted == target_.load(std::memory_order_relaxed)) return;
    {
        std::lock_guard lock(mutex_);
        target_ = wanted;
    }
    if (!helpers_.empty()) StartUpTo(wanted);
    parked_.notify_all();
}

// Without another thread to be had (no room for its stack) the search
// does the work itself, as it does whatever no helper took.
void WalkPool::StartUpTo(std::size_t count) {
    try {
        while (helpers_.size() < count) {
            const std::size_t index = helpers_.size();
            helpers_.emplace_back([this, index] { Run(index); });
        }
    } catch (const std::system_error&) {
    }
}

void WalkPool::Run(std::size_t index) {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (index >= target_) {
            parked_.wait(lock);
            continue;
        }
        const std::uint64_t seen = handedOut_;
        lock.unlock();
        bool helped = false;
        for (Work* work : works_)
            if ((helped = work->Help())) break;
        lock.lock();
        if (!helped) wake_.wait(lock, [&] { return stop_ || handedOut_ != seen; });
    }
}

}  // namespace search
