#include "fileclasses/RequestClock.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace search {

namespace {

// Fewer requests say too little: the first of a search may wait on a disk
// that answers the rest from its own cache.
constexpr std::size_t kFewest = 8;
// Below it the requests are mostly processor work.
constexpr double kWaiting = 2.0;

}  // namespace

std::size_t HelpersFor(std::span<const RequestTime> recent, std::size_t most) {
    std::chrono::nanoseconds wall{0}, work{0};
    std::size_t known = 0;
    for (const RequestTime& time : recent.last(std::min(recent.size(), kHeld))) {
        if (time.waited && time.cpu.count() <= 0) continue;
        wall += time.wall;
        work += time.waited ? time.cpu : time.wall;
        ++known;
    }
    if (known < kFewest || work.count() <= 0) return 1;
    const double ratio = static_cast<double>(wall.count()) / static_cast<double>(work.count());
    if (ratio < kWaiting) return 1;
    return std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(ratio)), 1, std::max<std::size_t>(most, 1));
}

RequestClock::Start RequestClock::Now() { return {std::chrono::steady_clock::now(), platform::ThreadUsage()}; }

void RequestClock::Record(const Start& start) {
    const auto use = platform::ThreadUsage();
    RequestTime time{std::chrono::steady_clock::now() - start.wall, {}, true};
    if (use && start.use) {
        time.cpu = use->cpu - start.use->cpu;
        if (use->waits && start.use->waits) time.waited = *use->waits != *start.use->waits;
    }
    std::lock_guard lock(mutex_);
    recent_[recorded_++ % kHeld] = time;
    const std::size_t held = std::min(recorded_, kHeld);
    wanted_.store(HelpersFor(std::span(recent_).first(held)), std::memory_order_relaxed);
}

}  // namespace search
